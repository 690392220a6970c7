"""Kelvo from Python: read, change and write dam models, analyse them, run their Monte-Carlo
simulations and estimate their reliability and fragility curves with the program's own core.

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
    "fragility",
]


def _output_list(outputs):
    if outputs is None:
        return []
    if isinstance(outputs, int):
        return [outputs]
    return list(outputs)


def reliability(model, outputs=None, methods="all", cov=0.1, max_evaluations=100000,
                threads=None, seed=None):
    """The results of `kelvo-cli reliability --json` for the model.

    outputs: an output 1 to 7 or a list of them (None: those with a failure rule that the
    model's Monte-Carlo settings collect); methods: "form", "sorm", "importance", "subset",
    "all" or a list of them; cov and max_evaluations: where the sampling methods stop.
    """
    if isinstance(methods, str):
        methods = [methods]
    return _kelvo.reliability(model, _output_list(outputs), list(methods), cov,
                              max_evaluations, threads, seed)


def fragility(model, quantity, start, stop, steps, joint=None, combination=None, outputs=None,
              method="subset", cov=0.1, max_evaluations=1_000_000, hazard=None, seed=None,
              threads=None):
    """The results of `kelvo-cli fragility --json` for the model: the failure probability of
    outputs of a joint and combination (None: those of the Monte-Carlo settings) at `steps`
    values of load quantity `quantity` from `start` to `stop`.

    quantity: 1 normal upstream level, 2 flood upstream level, 3 peak ground acceleration,
    4 last applied force, 5 post-tensioning, 6 ice load, 7 drain effectiveness; outputs as for
    reliability(); method: "subset", "importance", "form", "sorm" or "montecarlo"; hazard: a
    CSV file of the quantity and its annual probability of exceedance, for the annual failure
    probability of each curve.
    """
    return _kelvo.fragility(model, quantity, start, stop, steps, joint, combination,
                            _output_list(outputs), method, cov, max_evaluations, hazard, seed,
                            threads)
