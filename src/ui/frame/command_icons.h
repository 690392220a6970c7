#pragma once

// The toolbar icons: one pictogram per command, drawn by the program in one style (lines in
// the palette's text colour, one accent colour per group of commands), sharp at every size
// and screen density and readable at 24 pixels.

#include <QColor>
#include <QIcon>

class QPainter;
class QRectF;

namespace kelvo::ui {

enum class TPictogram {
    newFile,
    openFile,
    saveFile,
    calculator,
    generalInformation,
    sectionGeometry,
    masses,
    jointMaterials,
    liftJoints,
    preCrackedJoints,
    reservoir,
    drainage,
    postTensioning,
    appliedForces,
    pseudoStatic,
    pseudoDynamic,
    crackingOptions,
    loadCombinations,
    monteCarlo,
    incremental,
    displacement,
    startAnalyses,
    reports,
    spreadsheet,
    graphs,
};

// Accent colours of the groups of commands.
namespace accent {
inline const QColor file(70, 110, 160);
inline const QColor model(170, 120, 50);
inline const QColor load(40, 120, 200);
inline const QColor seismic(200, 70, 60);
inline const QColor analysis(30, 150, 90);
inline const QColor parametric(140, 90, 170);
inline const QColor results(40, 130, 110);
} // namespace accent

// The icon of a command: its pictogram, repainted with the palette of the moment, so that it
// follows a light or a dark desktop.
QIcon commandIcon(TPictogram pictogram, const QColor& accent);

// Paints a pictogram into `box` with its lines in `ink` and its highlights in `accent`.
void paintPictogram(QPainter& painter, TPictogram pictogram, const QRectF& box, const QColor& ink,
                    const QColor& accent);

} // namespace kelvo::ui
