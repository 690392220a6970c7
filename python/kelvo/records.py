"""Rows of a table from the results of one model: flat dicts of plain values, the same keys in
every row of a task, that pandas.DataFrame takes as they are."""

import numpy as np


def analysis_records(results):
    """One row per analysed combination and joint: the combination's number and name, the
    joint, and every number of that joint's results (its lists of uplift points left out)."""
    rows = []
    for combination in results["combinations"]:
        for joint in combination["joints"]:
            row = {"combination": combination["number"], "combinationName": combination["name"]}
            row.update((name, value) for name, value in joint.items()
                       if not isinstance(value, (list, np.ndarray)))
            rows.append(row)
    return rows


def _series_row(kind, code, series, samples):
    return {
        "kind": kind,
        "code": code,
        "name": series["name"],
        "samples": samples,
        "mean": series["mean"],
        "stdDev": series["stdDev"],
        "minimum": series["minimum"],
        "maximum": series["maximum"],
        "failureProbability": series.get("failureProbability"),
    }


def monte_carlo_records(run):
    """One row per sampled input and per output of a Monte-Carlo run: its statistics and, for
    an output, its failure probability (None for an input)."""
    rows = [_series_row("input", s["probabilisticInputParameter"], s, run["samples"])
            for s in run["inputs"]]
    rows += [_series_row("output", s["output"], s, run["samples"]) for s in run["outputs"]]
    return rows


_ESTIMATE_FIELDS = ("obtained", "failure", "failureProbability", "reliabilityIndex",
                    "evaluations", "coefficientOfVariation", "lower95", "upper95",
                    "targetReached")


def _estimate_row(output, estimate):
    row = {"output": output["output"], "outputName": output["name"],
           "method": estimate["method"]}
    row.update((field, estimate.get(field)) for field in _ESTIMATE_FIELDS)
    return row


def reliability_records(results):
    """One row per output and method: the estimate's numbers, None where the method has none
    (or did not obtain one, its reason then under "failure")."""
    return [_estimate_row(output, estimate)
            for output in results["outputs"] for estimate in output["estimates"]]


def fragility_records(results):
    """One row per output and value of the load quantity: the value, the estimate's numbers as
    for reliability_records, and the curve's annual failure probability when a hazard curve
    gave one (else None)."""
    rows = []
    for curve in results["curves"]:
        annual = curve.get("annualFailure", {}).get("probability")
        for point in curve["points"]:
            row = {"value": point["value"], **_estimate_row(curve, point)}
            row["annualFailureProbability"] = annual
            rows.append(row)
    return rows
