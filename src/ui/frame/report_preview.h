#pragma once

// The "Reports" commands of the document window: a report of the model in a print preview,
// from which the user prints it or saves it as PDF.

#include "model/parametres.h"
#include "output/report/report_kinds.h"

#include <QString>
#include <QWidget>

namespace kelvo::ui {

// Opens the print preview of the report of `kind` for `model`; the footer names the document
// by `documentCaption`. The model parameters report also places its section drawing on the
// clipboard. A model without section geometry gives nothing.
void previewReport(QWidget* parent, const TParametres& model, ReportKind kind,
                   const QString& documentCaption);

// Puts the section drawing of the model parameters report on the clipboard, as an image and as
// SVG.
void copySectionDrawingToClipboard(const TParametres& model);

} // namespace kelvo::ui
