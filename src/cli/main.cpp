#include "model/parametres.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv)
{
    CLI::App app{"Kelvo: stability analysis of concrete gravity dams"};
    app.require_subcommand(1);
    CLI11_PARSE(app, argc, argv);
    return 0;
}
