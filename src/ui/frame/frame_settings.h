#pragma once

// The settings the main window keeps between sessions, under "Kelvo 2000" in the user's
// settings: window state and bounds, the last directory, the open dialog's filter and the
// recent-files list.

#include <QRect>
#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace kelvo::ui {

enum class TWindowState { normal = 0, minimized = 1, maximized = 2 };

struct TFrameSettings {
    TWindowState windowState = TWindowState::normal;
    std::optional<QRect> bounds; // kept only for a window in the normal state
    QString lastDirectory;
    int filterIndex = 0;
    std::vector<std::string> recentFiles; // the most recent first
};

// Reads the settings; a missing value keeps the one of `defaults`.
TFrameSettings readFrameSettings(const TFrameSettings& defaults);

// Writes the settings and the program directory. The bounds are written only when present.
void writeFrameSettings(const TFrameSettings& settings, const QString& programDirectory);

} // namespace kelvo::ui
