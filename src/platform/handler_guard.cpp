#include "platform/handler_guard.h"

#include <exception>

namespace durorave {

void RunHandler(ErrorBox& box, const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    box.ShowError(error.what());
  }
}

}  // namespace durorave
