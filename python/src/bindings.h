#pragma once

// The parts of the _kelvo extension, each adding its classes and functions to the module.

#include <pybind11/pybind11.h>

namespace kelvo::python {

void bindErrors(pybind11::module_& module);
void bindModel(pybind11::module_& module);
void bindAnalysis(pybind11::module_& module);
void bindMonteCarlo(pybind11::module_& module);
void bindReliability(pybind11::module_& module);
void bindFragility(pybind11::module_& module);

} // namespace kelvo::python
