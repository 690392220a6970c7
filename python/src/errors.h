#pragma once

// The core's errors as Python exceptions, each carrying the core's message:
//   KelvoError              every error of the module
//   ModelFileError          (also OSError) a model file that cannot be read or written
//   ModelValueError         (also ValueError) a model field or value the model's checks refuse
//   UnknownFieldError       (also KeyError) a field name the model does not have
//   AnalysisError           (also RuntimeError) an analysis that stopped on its input

#include <stdexcept>

namespace kelvo::python {

// Thrown by the binding for an analysis that failed; raised in Python as AnalysisError.
class AnalysisFailure : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Thrown by the binding for a model file that cannot be read or written; raised as
// ModelFileError.
class FileFailure : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Thrown by the binding for a field name the model does not have; raised as UnknownFieldError.
class UnknownField : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Runs a computation of the core, turning any error it raises into AnalysisFailure with the
// same message (the lack of memory stays a MemoryError).
template <typename Computation> auto analysing(Computation&& computation)
{
    try {
        return computation();
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& e) {
        throw AnalysisFailure(e.what());
    }
}

} // namespace kelvo::python
