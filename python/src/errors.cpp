/*
 * Creates the module's exception classes and registers a translator that raises them for C++
 * exceptions. Each class is made by calling `type(name, bases, dict)`. ModelFileError,
 * ModelValueError and AnalysisError each derive from KelvoError and a builtin class;
 * UnknownFieldError derives from ModelValueError and KeyError. The translator maps ModelFileError,
 * FileWriteError and FileFailure to ModelFileError, ModelJsonError to ModelValueError,
 * UnknownField to UnknownFieldError, and AnalysisFailure to AnalysisError.
 */
#include "errors.h"

#include "bindings.h"
#include "model/file_replace.h"
#include "model/model_file.h"
#include "model/model_json.h"

namespace kelvo::python {

namespace py = pybind11;

namespace {

// A new exception class of the module, derived from `bases`. Its text is the message alone,
// even where a base (KeyError) would quote it.
py::object exceptionClass(py::module_& module, const char* name, const py::tuple& bases,
                          const char* doc)
{
    py::dict members;
    members["__module__"] = "kelvo";
    members["__doc__"] = doc;
    // `BaseException.__str__` returns the message alone, while `KeyError.__str__` would quote it.
    // Setting it on every class keeps UnknownFieldError's text unquoted.
    members["__str__"] = py::module_::import("builtins").attr("BaseException").attr("__str__");
    // Calling the metaclass `type` with a name, bases and a dict builds the class just as a class
    // statement would. `PyType_Type` is a static object, so it is borrowed, not stolen.
    py::object type = py::reinterpret_borrow<py::object>(reinterpret_cast<PyObject*>(&PyType_Type))(
        name, bases, members);
    // Stored as an attribute of the module, which keeps the class alive for the plain pointers
    // below.
    module.attr(name) = type;
    return type;
}

} // namespace

void bindErrors(py::module_& module)
{
    const auto builtin = [](const char* name) {
        return py::module_::import("builtins").attr(name);
    };
    const py::object kelvoError =
        exceptionClass(module, "KelvoError", py::make_tuple(builtin("Exception")),
                       "An error of Kelvo; the message is the program's own.");
    const py::object modelFileError =
        exceptionClass(module, "ModelFileError", py::make_tuple(kelvoError, builtin("OSError")),
                       "A model file that cannot be read or written.");
    const py::object modelValueError = exceptionClass(
        module, "ModelValueError", py::make_tuple(kelvoError, builtin("ValueError")),
        "A model field or value that the model's checks refuse; the message names the field.");
    const py::object unknownFieldError = exceptionClass(
        module, "UnknownFieldError", py::make_tuple(modelValueError, builtin("KeyError")),
        "A field name that the model does not have.");
    const py::object analysisError =
        exceptionClass(module, "AnalysisError", py::make_tuple(kelvoError, builtin("RuntimeError")),
                       "An analysis that stopped on an error of its input.");

    // The classes live as long as the module; the translator holds plain pointers to them.
    static PyObject* fileError = modelFileError.ptr();
    static PyObject* valueError = modelValueError.ptr();
    static PyObject* fieldError = unknownFieldError.ptr();
    static PyObject* analysisFailure = analysisError.ptr();
    // pybind11 takes the translator as a plain function pointer, so the lambda cannot capture. It
    // reaches the classes through the statics above instead.
    py::register_exception_translator([](std::exception_ptr error) {
        try {
            // The exception is rethrown so the catch clauses can dispatch on its type. Any other
            // type escapes this translator uncaught and is left to the next one.
            std::rethrow_exception(error);
        } catch (const ModelFileError& e) {
            PyErr_SetString(fileError, e.what());
        } catch (const FileWriteError& e) {
            PyErr_SetString(fileError, e.what());
        } catch (const ModelJsonError& e) {
            PyErr_SetString(valueError, e.what());
        } catch (const FileFailure& e) {
            PyErr_SetString(fileError, e.what());
        } catch (const UnknownField& e) {
            PyErr_SetString(fieldError, e.what());
        } catch (const AnalysisFailure& e) {
            PyErr_SetString(analysisFailure, e.what());
        }
    });
}

} // namespace kelvo::python
