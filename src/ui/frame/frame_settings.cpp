/*
 * Maps TFrameSettings to and from QSettings under one organisation name, with the recent files as
 * keys File1, File2... in their own group. Reading starts from the defaults and replaces only what
 * is found; writing also stores the program directory, which reading never reads back.
 */
#include "ui/frame/frame_settings.h"

#include <QSettings>

namespace kelvo::ui {

namespace {

const QString organisation = QStringLiteral("Kelvo 2000");
const QString recentFilesGroup = QStringLiteral("MRUfiles");

QString recentFileKey(qsizetype index)
{
    return QStringLiteral("File%1").arg(index + 1);
}

} // namespace

TFrameSettings readFrameSettings(const TFrameSettings& defaults)
{
    QSettings settings(organisation);
    TFrameSettings read = defaults;
    const int state = settings.value("WindowState", static_cast<int>(defaults.windowState)).toInt();
    // Only 0 to 2 match a TWindowState; any other stored number keeps the default.
    if (state >= 0 && state <= 2)
        read.windowState = static_cast<TWindowState>(state);
    // The bounds are taken only when all four values exist; a partial set keeps the default
    // bounds.
    if (settings.contains("Left") && settings.contains("Top") && settings.contains("Width") &&
        settings.contains("Height"))
        read.bounds = QRect(settings.value("Left").toInt(), settings.value("Top").toInt(),
                            settings.value("Width").toInt(), settings.value("Height").toInt());
    read.lastDirectory = settings.value("Last Directory", defaults.lastDirectory).toString();
    read.filterIndex = settings.value("Filter Index", defaults.filterIndex).toInt();

    settings.beginGroup(recentFilesGroup);
    // An empty group keeps the defaults' list; a non-empty one replaces it, read from File1 up to
    // the first missing number, so with File1, File2 and File4 only two names are read.
    if (!settings.childKeys().isEmpty()) {
        read.recentFiles.clear();
        for (qsizetype i = 0; settings.contains(recentFileKey(i)); ++i)
            read.recentFiles.push_back(settings.value(recentFileKey(i)).toString().toStdString());
    }
    return read;
}

void writeFrameSettings(const TFrameSettings& written, const QString& programDirectory)
{
    QSettings settings(organisation);
    settings.setValue("WindowState", static_cast<int>(written.windowState));
    if (written.bounds) {
        settings.setValue("Top", written.bounds->top());
        settings.setValue("Left", written.bounds->left());
        settings.setValue("Height", written.bounds->height());
        settings.setValue("Width", written.bounds->width());
    }
    settings.setValue("Directory", programDirectory);
    settings.setValue("Last Directory", written.lastDirectory);
    settings.setValue("Filter Index", written.filterIndex);

    // The group is cleared first so names beyond a shorter list do not survive.
    settings.remove(recentFilesGroup);
    settings.beginGroup(recentFilesGroup);
    for (std::size_t i = 0; i < written.recentFiles.size(); ++i)
        settings.setValue(recentFileKey(static_cast<qsizetype>(i)),
                          QString::fromStdString(written.recentFiles[i]));
}

} // namespace kelvo::ui
