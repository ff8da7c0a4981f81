#pragma once

class QLineEdit;

namespace durorave {

// Masks the edit box's text, each character shown as "*".
void MaskWithAsterisks(QLineEdit* edit);

}  // namespace durorave
