#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <functional>
#include <utility>

#include "platform/background_job.h"

namespace durorave {

// The windows' poster for background jobs: the call is queued to the
// application's event loop and runs on the window's thread. A job that is
// gone by then is not told (BackgroundJob), so nothing posted outlives it.
inline PostToOwner PostToWindowThread() {
  return [](std::function<void()> call) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(call), Qt::QueuedConnection);
  };
}

}  // namespace durorave
