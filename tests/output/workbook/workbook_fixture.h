#pragma once

#include "model/parametres.h"
#include "output/workbook/workbook_sheet.h"
#include "output/workbook/workbook_writer.h"
#include "xlsx_reader.h"

#include <filesystem>
#include <string>
#include <unistd.h>

namespace kelvo::test {

// A section cut by n lift joints, with m user materials: joint j (1 highest) at elevation
// 100 + 10 (n + 1 - j), the base joint at 100; joint j is 20 + j long and uses material
// j mod (m + 1).
inline TParametres jointModel(int n, int m)
{
    TParametres model;
    initNewModel(model);
    model.liftJointCount = n;
    model.materialCount = m;
    allocateJointArrays(model, n);
    resizePreCracks(model, n);
    resizeJointMaterials(model, m);
    model.drainEfficiency.effectiveness.assign(static_cast<std::size_t>(n + 1), 0.0);
    for (int i = 1; i <= m; ++i)
        model.jointMaterials[static_cast<std::size_t>(i)].name = "Mat" + std::to_string(i);
    for (int j = 0; j <= n; ++j) {
        const auto at = static_cast<std::size_t>(j);
        const double elevation = j == 0 ? 100 : 100 + 10 * (n + 1 - j);
        model.joints.elevation[at] = elevation;
        model.joints.upstreamY[at] = elevation;
        model.joints.downstreamY[at] = elevation;
        model.joints.length[at] = 20 + j;
        model.joints.materialIndex[at] = j % (m + 1);
    }
    for (int bit : {sfGeometry, sfMaterials, sfLiftJoints})
        model.setFlag(bit);
    return model;
}

// The address of `column` (letters) at `row`, e.g. ("B", 9) "B9".
inline std::string cell(const char* column, int row)
{
    std::string address(column);
    address += std::to_string(row);
    return address;
}

// Writes `sheet` to an .xlsx file and reads it back as a spreadsheet program would.
inline ReadSheet roundTrip(const WorkbookSheet& sheet)
{
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("kelvo-workbook-test-" + std::to_string(::getpid()) + ".xlsx");
    writeWorkbook(sheet, file);
    ReadSheet read = readSheet(file);
    std::filesystem::remove(file);
    return read;
}

} // namespace kelvo::test
