/*
 * Converts recursively between nlohmann `ordered_json` values and Python objects, in both
 * directions. `pythonFromJson` maps objects to dicts in key order and arrays to lists. With
 * `NumberLists::asArrays` it turns a non-empty all-number array into a one-dimensional NumPy array
 * through `numberArray`. `jsonFromPython` walks dicts, lists and tuples, and takes NumPy values
 * through `tolist()`.
 */
#include "json_objects.h"

#include <pybind11/numpy.h>

#include <algorithm>
#include <string>

namespace kelvo::python {

namespace py = pybind11;
using Json = nlohmann::ordered_json;

namespace {

py::object numberArray(const Json& json)
{
    // The array is int64 only when every element is an integer-typed JSON number. A single float
    // turns the whole array into float64: [1, 2, 3] gives int64, and [1, 2.5] gives [1.0, 2.5].
    const bool integers =
        std::all_of(json.begin(), json.end(), [](const Json& v) { return v.is_number_integer(); });
    if (integers) {
        py::array_t<std::int64_t> array(static_cast<py::ssize_t>(json.size()));
        // `mutable_unchecked` skips bounds checks; every index here stays below the size allocated
        // just above.
        auto values = array.mutable_unchecked<1>();
        for (std::size_t i = 0; i < json.size(); ++i)
            values(static_cast<py::ssize_t>(i)) = json[i].get<std::int64_t>();
        return array;
    }
    py::array_t<double> array(static_cast<py::ssize_t>(json.size()));
    auto values = array.mutable_unchecked<1>();
    for (std::size_t i = 0; i < json.size(); ++i)
        values(static_cast<py::ssize_t>(i)) = json[i].get<double>();
    return array;
}

} // namespace

py::object pythonFromJson(const Json& json, NumberLists numberLists)
{
    switch (json.type()) {
    case Json::value_t::object: {
        py::dict dict;
        for (const auto& [key, value] : json.items())
            dict[py::str(key)] = pythonFromJson(value, numberLists);
        return dict;
    }
    case Json::value_t::array: {
        // `all_of` is true for an empty array, so the `empty` test is what keeps [] a list in both
        // modes.
        if (numberLists == NumberLists::asArrays && !json.empty() &&
            std::all_of(json.begin(), json.end(), [](const Json& v) { return v.is_number(); }))
            return numberArray(json);
        py::list list;
        for (const Json& value : json)
            list.append(pythonFromJson(value, numberLists));
        return list;
    }
    case Json::value_t::string:
        return py::str(json.get_ref<const std::string&>());
    case Json::value_t::boolean:
        return py::bool_(json.get<bool>());
    // Signed and unsigned integers are converted separately, so values above the int64 maximum
    // stay exact as Python ints.
    case Json::value_t::number_integer:
        return py::int_(json.get<std::int64_t>());
    case Json::value_t::number_unsigned:
        return py::int_(json.get<std::uint64_t>());
    case Json::value_t::number_float:
        return py::float_(json.get<double>());
    // Null, and any type without a case above, becomes None.
    default:
        return py::none();
    }
}

Json jsonFromPython(const py::handle& object)
{
    if (object.is_none())
        return nullptr;
    // Python's bool is a subclass of int, so bool is tested first. Otherwise True would become the
    // integer 1.
    if (py::isinstance<py::bool_>(object))
        return object.cast<bool>();
    if (py::isinstance<py::int_>(object))
        return object.cast<std::int64_t>();
    if (py::isinstance<py::float_>(object))
        return object.cast<double>();
    if (py::isinstance<py::str>(object))
        return object.cast<std::string>();
    // Keys must be str; a key like 1 is refused with a TypeError showing its repr, not turned into
    // "1".
    if (py::isinstance<py::dict>(object)) {
        Json json = Json::object();
        for (const auto& [key, value] : object.cast<py::dict>()) {
            if (!py::isinstance<py::str>(key))
                throw py::type_error("a model field name is a string, not " +
                                     py::repr(key).cast<std::string>());
            json[key.cast<std::string>()] = jsonFromPython(value);
        }
        return json;
    }
    if (py::isinstance<py::list>(object) || py::isinstance<py::tuple>(object)) {
        Json json = Json::array();
        for (const py::handle value : object)
            json.push_back(jsonFromPython(value));
        return json;
    }
    // NumPy objects are recognised by having both `tolist` and `dtype`. `tolist()` returns plain
    // scalars or nested lists, which the recursion then converts.
    if (py::hasattr(object, "tolist") && py::hasattr(object, "dtype"))
        return jsonFromPython(object.attr("tolist")());
    throw py::type_error("a model value is a number, a string, a bool, a list or a dict, not " +
                         py::str(py::type::of(object).attr("__name__")).cast<std::string>());
}

} // namespace kelvo::python
