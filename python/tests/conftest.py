import json
import os
import pathlib
import subprocess

import numpy as np
import pytest

SOURCE_DIR = pathlib.Path(os.environ.get("KELVO_SOURCE_DIR",
                                         pathlib.Path(__file__).resolve().parents[2]))
EXAMPLES = SOURCE_DIR / "examples"


@pytest.fixture(scope="session")
def cli():
    """Runs kelvo-cli with the given arguments and returns what it printed."""
    program = os.environ.get("KELVO_CLI")
    if not program:
        pytest.skip("KELVO_CLI names no kelvo-cli to compare with")

    def run(*arguments):
        done = subprocess.run([program, *map(str, arguments)], capture_output=True, text=True)
        if done.returncode != 0:
            raise AssertionError(f"kelvo-cli {' '.join(map(str, arguments))}: {done.stderr}")
        return done.stdout

    return run


def plain(value):
    """The value with its NumPy arrays as lists, to compare with what json.load gives."""
    if isinstance(value, np.ndarray):
        return value.tolist()
    if isinstance(value, dict):
        return {name: plain(item) for name, item in value.items()}
    if isinstance(value, list):
        return [plain(item) for item in value]
    return value


def read_json(path):
    with open(path, encoding="utf-8") as file:
        return json.load(file)
