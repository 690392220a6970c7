#pragma once

#include <QApplication>

#include <memory>

namespace kelvo::cli {

// The Qt application a painting command needs. Unless QT_QPA_PLATFORM names a platform, it
// runs on the offscreen platform, so that the command works without a display.
std::unique_ptr<QApplication> startPaintingApplication();

} // namespace kelvo::cli
