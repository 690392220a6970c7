/*
 * Builds the Python extension module _kelvo: sets its docstring, then registers the errors, model,
 * analysis, Monte-Carlo, reliability and fragility bindings in that order.
 */
#include "bindings.h"

PYBIND11_MODULE(_kelvo, module)
{
    module.doc() =
        "The core of Kelvo: models, their analysis, Monte-Carlo runs, reliability and fragility";
    kelvo::python::bindErrors(module);
    kelvo::python::bindModel(module);
    kelvo::python::bindAnalysis(module);
    kelvo::python::bindMonteCarlo(module);
    kelvo::python::bindReliability(module);
    kelvo::python::bindFragility(module);
}
