/*
 * Registers the "convert" subcommand. It reads a .dam or .json model, switches it to metric or
 * imperial units when --units is given, and writes it in the format of the output name.
 */
#include "cli/convert_command.h"

#include "cli/model_files.h"
#include "model/units.h"

#include <memory>
#include <string>

namespace kelvo::cli {

void addConvertCommand(CLI::App& app)
{
    struct Options {
        std::string in;
        std::string out;
        std::string units;
    };
    auto options = std::make_shared<Options>();
    CLI::App* convert = app.add_subcommand(
        "convert", "Convert a model between .dam and .json, optionally to the other units");
    convert->add_option("IN", options->in, "Model to read (.dam or .json)")
        ->required()
        ->check(modelFileExtension());
    convert->add_option("OUT", options->out, "Model to write (.dam or .json)")
        ->required()
        ->check(modelFileExtension());
    convert
        ->add_option("--units", options->units,
                     "Unit system of the written model: metric (m, kN, kPa) or imperial (ft, "
                     "kip, ksf)")
        ->check(CLI::IsMember({"metric", "imperial"}));
    convert->callback([options] {
        TParametres model = readModel(options->in);
        // Without --units the model keeps the units it was read in. Otherwise true selects
        // imperial and false selects metric.
        if (!options->units.empty())
            switchUnits(model, options->units == "imperial");
        writeModel(options->out, model);
    });
}

} // namespace kelvo::cli
