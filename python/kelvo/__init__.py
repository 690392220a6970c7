"""Kelvo from Python: read, change and write dam models, analyse them, run their Monte-Carlo
simulations and estimate their reliability with the program's own core.

    import kelvo
    model = kelvo.Model.read("examples/metric-dam.dam")
    model["baseLength"] = 48.0
    results = kelvo.analyze(model)
    results["combinations"][0]["joints"][0]["slidingSafetyPeak"]

Every computation works on a copy of the model and releases the interpreter lock while the core
computes, so that threads of a script run side by side. Fleet studies on a Dask cluster are in
kelvo.distributed.
"""

from ._kelvo import (
    AnalysisError,
    KelvoError,
    Model,
    ModelFileError,
    ModelValueError,
    UnknownFieldError,
    analyze,
    monte_carlo,
)
from . import _kelvo

__all__ = [
    "AnalysisError",
    "KelvoError",
    "Model",
    "ModelFileError",
    "ModelValueError",
    "UnknownFieldError",
    "analyze",
    "monte_carlo",
    "reliability",
]


def reliability(model, outputs=None, methods="all", cov=0.1, max_evaluations=100000,
                threads=None, seed=None):
    """The results of `kelvo-cli reliability --json` for the model.

    outputs: an output 1 to 7 or a list of them (None: those with a failure rule that the
    model's Monte-Carlo settings collect); methods: "form", "sorm", "importance", "subset",
    "all" or a list of them; cov and max_evaluations: where the sampling methods stop.
    """
    if outputs is None:
        outputs = []
    elif isinstance(outputs, int):
        outputs = [outputs]
    if isinstance(methods, str):
        methods = [methods]
    return _kelvo.reliability(model, list(outputs), list(methods), cov, max_evaluations,
                              threads, seed)
