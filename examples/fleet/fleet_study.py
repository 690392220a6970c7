#!/usr/bin/env python3
"""A fleet study: the sliding safety of 200 sections built from the metric example, on a Dask
cluster.

Each section varies the example in height, base width, drains and base friction over plausible
ranges. For every section the script computes the safety factors of its base joint under each
load combination and the probability that the base slides under the usual combination, by FORM
and by importance sampling around the FORM design point, beside a plain Monte-Carlo run (which,
for a sound section, sees no failure at all in a few thousand samples). It writes one CSV row
per section and a summary.

    PYTHONPATH=build/python python3 examples/fleet/fleet_study.py
    PYTHONPATH=build/python python3 examples/fleet/fleet_study.py --scheduler tcp://HOST:8786

Without --scheduler it starts a LocalCluster on this machine.
"""

import argparse
import csv
import logging
import math
import os
import pathlib
import random
import sys
import time

import kelvo
import kelvo.distributed

EXAMPLE = pathlib.Path(__file__).resolve().parents[1] / "metric-dam.dam"

# The elevations of the section, its water and its drains, scaled with the height above the
# heel; the horizontal dimensions scaled with it too, but for the base, which has its own width.
ELEVATIONS = ("downstreamToeTopElevation", "upstreamBatterTopElevation",
              "downstreamSlopeTopElevation", "crestElevation", "upstreamNormalLevel",
              "downstreamNormalLevel", "upstreamFloodLevel", "downstreamFloodLevel",
              "galleryElevation", "highestDrainedElevation", "siltElevation")
OFFSETS = ("upstreamOffset", "downstreamSlopeOffset", "crestWidth", "drainX")
DERIVED_JOINT_FIELDS = ("upstreamX", "upstreamY", "downstreamX", "downstreamY", "length")

MONTE_CARLO_SAMPLES = 2000
SLIDING = 3  # the Monte-Carlo output of the peak sliding safety factor


def section(example, number, rng):
    """Section `number` of the fleet: the example with a height of 40 to 80 m, a base 0.75 to
    0.95 times as wide, drains present in three sections of four with an effectiveness of 0.5
    to 0.8, and a base friction angle of 45 to 55 degrees; random inputs for the sliding
    reliability: the normal reservoir level, the peak friction and, when drained, the drains'
    effectiveness."""
    fields = example.to_dict()
    heel = fields["heelElevation"]
    height = rng.uniform(40.0, 80.0)
    scale = height / (fields["crestElevation"] - heel)
    for name in ELEVATIONS:
        fields[name] = heel + scale * (fields[name] - heel)
    for name in OFFSETS:
        fields[name] *= scale
    fields["baseLength"] = rng.uniform(0.75, 0.95) * height
    for joint in fields["joints"]:
        joint["elevation"] = heel + scale * (joint["elevation"] - heel)
        for name in DERIVED_JOINT_FIELDS:
            joint.pop(name, None)
    for item in fields["masses"] + fields["forces"]:
        item["elevation"] = heel + scale * (item["elevation"] - heel)
        item["x"] *= scale
    drained = rng.random() < 0.75
    effectiveness = rng.uniform(0.5, 0.8)
    fields["drainsPresent"] = drained
    fields["drainEffectivenessValue"] = effectiveness
    friction = rng.uniform(45.0, 55.0)
    base = fields["jointMaterials"][0]
    base["peakFrictionAngle"] = friction
    base["residualFrictionAngle"] = friction - 8.0
    fields["damName"] = f"Fleet section {number}"

    level = fields["upstreamNormalLevel"]
    tan_friction = math.tan(math.radians(friction))
    rows = [(6, 1, level, 1.0, level - 3.0, min(level + 2.0, fields["crestElevation"])),
            (4, 1, tan_friction, 0.12 * tan_friction, 0.6 * tan_friction, 1.4 * tan_friction)]
    if drained:
        rows.append((10, 0, effectiveness, 0.0, 0.3, min(0.95, effectiveness + 0.2)))
    fields["probabilisticInputActive"] = [False] * len(fields["probabilisticInputActive"])
    fields["probabilisticInputParameter"] = [0] * len(fields["probabilisticInputParameter"])
    for k, (parameter, law, mean, deviation, lower, upper) in enumerate(rows):
        fields["probabilisticInputActive"][k] = True
        fields["probabilisticInputParameter"][k] = parameter
        fields["probabilisticDistribution"][k] = law
        fields["probabilisticMean"][k] = mean
        fields["probabilisticStdDev"][k] = deviation
        fields["probabilisticLowerBound"][k] = lower
        fields["probabilisticUpperBound"][k] = upper
    fields["probabilisticAnalysisEnabled"] = True
    fields["simulationCount"] = MONTE_CARLO_SAMPLES
    fields["probabilisticJoint"] = 0
    fields["probabilisticCombination"] = 1
    model = kelvo.Model.from_dict(fields)
    description = {"section": number, "height": height, "baseWidth": fields["baseLength"],
                   "drains": drained, "drainEffectiveness": effectiveness if drained else None,
                   "frictionAngle": friction}
    return model, description


def study(model, seed):
    """One row of the fleet table: the base joint's safety factors and its sliding failure
    probability by FORM, importance sampling and plain Monte-Carlo."""
    results = kelvo.analyze(model, threads=1, seed=seed)
    row = {}
    for combination in results["combinations"]:
        base = combination["joints"][0]
        row[f"slidingSafetyPeak[{combination['name']}]"] = base["slidingSafetyPeak"]
        row[f"overturningSafetyDownstream[{combination['name']}]"] = (
            base["overturningSafetyDownstream"])
    estimates = kelvo.reliability(model, outputs=SLIDING, methods=["form", "importance"],
                                  threads=1, seed=seed)["outputs"][0]["estimates"]
    names = {"FORM": "form", "importance sampling": "importance", "Monte-Carlo": "monteCarlo"}
    for estimate in estimates:
        prefix = names[estimate["method"]]
        row[f"{prefix}FailureProbability"] = estimate.get("failureProbability")
        row[f"{prefix}ReliabilityIndex"] = estimate.get("reliabilityIndex")
        if not estimate["obtained"]:
            row[f"{prefix}Failure"] = estimate["failure"]
    row["importanceCoefficientOfVariation"] = next(
        (e.get("coefficientOfVariation") for e in estimates
         if e["method"] == "importance sampling"), None)
    return row


def summary(rows, seconds, workers):
    def quantiles(name):
        values = sorted(row[name] for row in rows if row.get(name) is not None)
        if not values:
            return "none obtained"
        return ", ".join(f"{q}: {values[min(len(values) - 1, int(q / 100 * len(values)))]:.3g}"
                         for q in (5, 50, 95))

    usual = next(name for name in rows[0] if name.startswith("slidingSafetyPeak["))
    below = sum(1 for row in rows if row[usual] < 1.5)
    unseen = sum(1 for row in rows
                 if row.get("monteCarloFailureProbability") == 0
                 and (row.get("formFailureProbability") or 0) > 0)
    worst = sorted(rows, key=lambda row: -(row.get("formFailureProbability") or 0))[:5]
    lines = [
        f"Sections: {len(rows)}, computed in {seconds:.1f} s on {workers} worker threads",
        f"Sliding safety factor of the base, {usual[18:-1]} combination: "
        f"{quantiles(usual)} (5th, 50th, 95th percentiles); below 1.5: {below}",
        f"Sliding failure probability by FORM: {quantiles('formFailureProbability')}",
        f"By importance sampling: {quantiles('importanceFailureProbability')}",
        f"Sections where {MONTE_CARLO_SAMPLES} Monte-Carlo samples saw no failure but FORM "
        f"gives a probability above 0: {unseen}",
        "Highest sliding failure probabilities (FORM):",
    ]
    for row in worst:
        lines.append(f"  section {row['section']:3d}: height {row['height']:.1f} m, base "
                     f"{row['baseWidth']:.1f} m, drains {'yes' if row['drains'] else 'no'}, "
                     f"friction {row['frictionAngle']:.1f} deg, SF {row[usual]:.2f}, "
                     f"pf FORM {row.get('formFailureProbability') or 0:.3g}, "
                     f"importance {row.get('importanceFailureProbability') or 0:.3g}")
    return "\n".join(lines) + "\n"


def write_csv(path, rows):
    names = []
    for row in rows:
        names += [name for name in row if name not in names]
    with open(path, "w", newline="", encoding="utf-8") as file:
        writer = csv.DictWriter(file, fieldnames=names)
        writer.writeheader()
        writer.writerows(rows)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--scheduler", help="address of a running Dask scheduler, "
                        "tcp://HOST:8786 (default: a LocalCluster on this machine)")
    parser.add_argument("--workers", type=int, default=os.cpu_count() or 1,
                        help="worker processes of the LocalCluster (default: one per core)")
    parser.add_argument("--sections", type=int, default=200, help="sections in the fleet")
    parser.add_argument("--seed", type=int, default=2026, help="seed of the sections and runs")
    parser.add_argument("--output", default="fleet.csv", help="the CSV file to write; the "
                        "summary goes beside it with the extension .txt")
    arguments = parser.parse_args()

    from dask.distributed import Client, LocalCluster

    rng = random.Random(arguments.seed)
    example = kelvo.Model.read(EXAMPLE)
    fleet = [section(example, number, rng) for number in range(1, arguments.sections + 1)]
    if arguments.scheduler:
        client = Client(arguments.scheduler)
        cluster = None
    else:
        cluster = LocalCluster(n_workers=arguments.workers, threads_per_worker=1,
                               dashboard_address=None, silence_logs=logging.ERROR)
        client = Client(cluster)
    try:
        workers = sum(w["nthreads"] for w in client.scheduler_info()["workers"].values())
        start = time.perf_counter()
        rows = kelvo.distributed.map(client, [model for model, _ in fleet], study,
                                     seed=arguments.seed)
        seconds = time.perf_counter() - start
    finally:
        client.close()
        if cluster is not None:
            cluster.close()
    # One row a section, in the order of the fleet.
    table = [{**fleet[row.pop("model")][1], **row} for row in rows]
    write_csv(arguments.output, table)
    text = summary(table, seconds, workers)
    pathlib.Path(arguments.output).with_suffix(".txt").write_text(text, encoding="utf-8")
    sys.stdout.write(text)
    print(f"Wrote {arguments.output} and {pathlib.Path(arguments.output).with_suffix('.txt')}")


if __name__ == "__main__":
    main()
