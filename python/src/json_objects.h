#pragma once

// Python objects from the JSON values of the core and back: objects become dicts (in their
// order), arrays lists, numbers int or float, null None.

#include <nlohmann/json.hpp>
#include <pybind11/pybind11.h>

namespace kelvo::python {

enum class NumberLists {
    asLists,  // every JSON array becomes a list
    asArrays, // a non-empty array of numbers alone becomes a NumPy array (int64 when every
              // number is an integer, else float64); any other array a list
};

pybind11::object pythonFromJson(const nlohmann::ordered_json& json, NumberLists numberLists);

// The JSON value of a Python object made of dicts with string keys, lists, tuples, str, bool,
// int, float and None; NumPy scalars and arrays are taken as their values (tolist()). Throws
// pybind11::type_error naming the type of anything else.
nlohmann::ordered_json jsonFromPython(const pybind11::handle& object);

} // namespace kelvo::python
