/*
 * Defines `kelvo.Model`, the Python class over TParametres. File reads and writes pick the format
 * from the .dam or .json suffix. Dict conversion and item access go through the model's JSON form,
 * rebuilding the whole model through `modelFromJson` on each assignment. Equality and pickling
 * both use the byte form from `writeModelBytes`.
 */
#include "bindings.h"
#include "errors.h"
#include "json_objects.h"

#include "model/model_file.h"
#include "model/model_formats.h"
#include "model/model_json.h"
#include "model/units.h"

#include <pybind11/stl/filesystem.h>

#include <filesystem>
#include <string>

namespace kelvo::python {

namespace py = pybind11;
namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

// A path without a recognised suffix raises ValueError.
ModelFormat formatOf(const fs::path& path)
{
    const std::optional<ModelFormat> format = modelFormatOf(path);
    if (!format)
        throw py::value_error(path.string() + ": a model file name ends in .dam or .json");
    return *format;
}

TParametres readModel(const fs::path& path)
{
    // Called only for its check, so a wrong suffix is reported before the file system is touched
    // rather than as a missing file.
    formatOf(path);
    std::error_code error;
    // The `error_code` overloads do not throw; a failed query reads as "not a file", or "no such
    // file" when `exists` also fails.
    if (!fs::is_regular_file(path, error))
        throw FileFailure(path.string() + ": " +
                          (fs::exists(path, error) ? "not a file" : "no such file"));
    try {
        return readModelAnyFormat(path);
    } catch (const ModelFileError& e) {
        throw FileFailure(path.string() + ": " + e.what());
    } catch (const ModelJsonError& e) {
        throw ModelJsonError(path.string() + ": " + e.what());
    }
}

void writeModel(const TParametres& model, const fs::path& path)
{
    // Checks the suffix before anything is written.
    formatOf(path);
    try {
        writeModelAnyFormat(model, path);
    } catch (const FileWriteError& e) {
        throw FileFailure(e.what());
    }
}

// The fields of the JSON form that follow from the section: when a field of the section
// changes, the joints' end points and lengths and the base joint are computed anew.
void leaveOutDerivedJointFields(Json& json)
{
    // A model without a joints array has nothing to remove.
    const auto found = json.find("joints");
    if (found == json.end() || !found->is_array())
        return;
    Json& joints = *found;
    for (std::size_t j = 0; j < joints.size(); ++j) {
        // Every joint loses its end points and length, and joint 0 also loses its elevation and
        // angle. For joints [base, j1, j2], only j1 and j2 keep an elevation and an angle.
        for (const char* field : {"upstreamX", "upstreamY", "downstreamX", "downstreamY", "length"})
            joints[j].erase(field);
        if (j == 0) {
            joints[j].erase("elevation");
            joints[j].erase("angle");
        }
    }
}

const Json& fieldOf(const Json& json, const std::string& name)
{
    const auto field = json.find(name);
    // Raised in Python as UnknownFieldError, which is also a KeyError, so `model["x"]` on a
    // missing name behaves like a mapping lookup.
    if (field == json.end())
        throw UnknownField(name + ": unknown field");
    return *field;
}

py::object field(const TParametres& model, const std::string& name)
{
    // The whole model is serialised to read one field. Number lists stay Python lists here, not
    // NumPy arrays.
    return pythonFromJson(fieldOf(modelToJson(model), name), NumberLists::asLists);
}

// Assigns a field through the JSON reader, so that the value meets the checks of a model read
// from a file. The end points of the joints are kept as they are unless the new value moves
// them (a dimension of the section), in which case they follow from the new section.
void setField(TParametres& model, const std::string& name, const py::handle& value)
{
    Json json = modelToJson(model);
    // Only existing names can be assigned; an unknown one raises before the JSON is changed.
    fieldOf(json, name);
    json[name] = jsonFromPython(value);
    try {
        // The first attempt keeps the joints' end points. If it is refused, the derived fields are
        // dropped and the model is rebuilt once more; a refusal then propagates. An assignment to
        // `joints` itself gets no retry, so its own error surfaces.
        model = modelFromJson(json);
    } catch (const ModelJsonError&) {
        if (name == "joints")
            throw;
        leaveOutDerivedJointFields(json);
        model = modelFromJson(json);
    }
}

py::list fieldNames(const TParametres& model)
{
    const Json json = modelToJson(model);
    py::list names;
    // `ordered_json` keeps insertion order, so the names follow the order of `modelToJson`.
    for (const auto& item : json.items())
        names.append(item.key());
    return names;
}

void convert(TParametres& model, const std::string& units)
{
    // Only these two exact names are accepted; `switchUnits` gets true for imperial.
    if (units != "metric" && units != "imperial")
        throw py::value_error("units: \"metric\" or \"imperial\", not \"" + units + "\"");
    switchUnits(model, units == "imperial");
}

// This byte form is the pickle state, which `modelOfBytes` turns back into a model.
py::bytes modelBytes(const TParametres& model)
{
    const std::vector<std::uint8_t> bytes = writeModelBytes(model);
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

TParametres modelOfBytes(const py::bytes& bytes)
{
    // The view points into the Python bytes object, which stays alive for the duration of this
    // call.
    const std::string_view view = bytes;
    return readModelBytes({reinterpret_cast<const std::uint8_t*>(view.data()), view.size()});
}

} // namespace

void bindModel(py::module_& module)
{
    py::class_<TParametres>(module, "Model",
                            "A dam section with its loads and analysis settings: the input "
                            "part of a .dam or .json model, fields named as the record names "
                            "them")
        .def(py::init([] { return modelFromJson(Json::object()); }),
             "A new model with the defaults of the program, in metric units.")
        .def_static("read", &readModel, py::arg("path"), "Reads a .dam or .json model file.")
        .def("write", &writeModel, py::arg("path"),
             "Writes the model to a .dam or .json file, replacing it once the new one is "
             "complete.")
        .def_static(
            "from_dict",
            [](const py::dict& fields) { return modelFromJson(jsonFromPython(fields)); },
            py::arg("fields"),
            "The model of a dict in the JSON form; a field left out takes its default.")
        .def(
            "to_dict",
            [](const TParametres& model) {
                return pythonFromJson(modelToJson(model), NumberLists::asLists);
            },
            "The model as a dict in the JSON form.")
        .def("__getitem__", &field, py::arg("name"))
        .def("__setitem__", &setField, py::arg("name"), py::arg("value"))
        .def("__contains__",
             [](const TParametres& model, const std::string& name) {
                 return modelToJson(model).contains(name);
             })
        .def("keys", &fieldNames, "The names of the model's fields, in the order of the record.")
        .def("convert", &convert, py::arg("units"),
             "Converts every quantity of the model to \"metric\" or \"imperial\" units.")
        .def_property_readonly(
            "units",
            [](const TParametres& model) { return model.imperialUnits ? "imperial" : "metric"; },
            "\"metric\" or \"imperial\".")
        .def("copy", [](const TParametres& model) { return TParametres(model); })
        .def("__copy__", [](const TParametres& model) { return TParametres(model); })
        .def("__deepcopy__",
             [](const TParametres& model, const py::dict&) { return TParametres(model); })
        .def("__eq__",
             [](const TParametres& a, const TParametres& b) {
                 // Two models are equal exactly when they serialise to the same bytes.
                 return writeModelBytes(a) == writeModelBytes(b);
             })
        .def("__repr__",
             [](const TParametres& model) {
                 return "<kelvo.Model \"" + model.damName + "\", " +
                        std::to_string(model.liftJointCount) + " lift joints, " +
                        (model.imperialUnits ? "imperial" : "metric") + ">";
             })
        .def(py::pickle(&modelBytes, &modelOfBytes));
}

} // namespace kelvo::python
