import pickle

import pytest

import kelvo
from conftest import EXAMPLES, read_json

EXAMPLE_FILES = sorted(EXAMPLES.glob("*.dam")) + sorted(EXAMPLES.glob("*.json"))


@pytest.mark.parametrize("example", EXAMPLE_FILES, ids=lambda path: path.name)
@pytest.mark.parametrize("form", [".dam", ".json"])
def test_examples_round_trip(example, form, tmp_path):
    model = kelvo.Model.read(example)
    copy = tmp_path / ("copy" + form)
    model.write(copy)
    again = kelvo.Model.read(copy)
    assert again == model
    assert again.to_dict() == model.to_dict()
    assert kelvo.Model.from_dict(model.to_dict()) == model
    assert pickle.loads(pickle.dumps(model)) == model


def test_json_form_is_the_files_own():
    model = kelvo.Model.read(EXAMPLES / "metric-dam.dam")
    assert model.to_dict() == read_json(EXAMPLES / "metric-dam.json")
    assert list(model.keys()) == list(read_json(EXAMPLES / "metric-dam.json"))


def test_fields_read_and_assign():
    model = kelvo.Model.read(EXAMPLES / "metric-dam.dam")
    assert model["crestElevation"] == 160.0
    model["crestElevation"] = 158.5
    assert model["crestElevation"] == 158.5
    model["damName"] = "Monolith 7"
    assert model.to_dict()["damName"] == "Monolith 7"
    assert "baseLength" in model and "baseLenght" not in model


def test_a_section_dimension_moves_the_joints():
    model = kelvo.Model.read(EXAMPLES / "metric-dam.dam")
    joints = model["joints"]
    model["baseLength"] = model["baseLength"] + 2.0
    moved = model["joints"]
    assert moved[0]["downstreamX"] == pytest.approx(joints[0]["downstreamX"] + 2.0)
    # The lift joints below the top of the downstream slope reach the new face.
    assert moved[5]["downstreamX"] > joints[5]["downstreamX"]
    assert moved[1]["downstreamX"] == pytest.approx(joints[1]["downstreamX"])


def test_a_field_assigned_elsewhere_keeps_the_joints_digits():
    model = kelvo.Model.read(EXAMPLES / "imperial-dam.dam")
    joints = model["joints"]
    model["gravity"] = model["gravity"]
    assert model["joints"] == joints


@pytest.mark.parametrize("name, value, error, words", [
    ("crestElevaton", 60.0, kelvo.UnknownFieldError, "crestElevaton: unknown field"),
    ("crestElevation", "high", kelvo.ModelValueError, "crestElevation"),
    ("liftJointCount", 2.5, kelvo.ModelValueError, "liftJointCount"),
    ("joints", [{"elevation": "x"}], kelvo.ModelValueError, "joints[0].elevation"),
    ("jointMaterials", object(), TypeError, "object"),
])
def test_refused_assignment_names_the_field(name, value, error, words):
    model = kelvo.Model.read(EXAMPLES / "metric-dam.dam")
    before = model.copy()
    with pytest.raises(error) as raised:
        model[name] = value
    assert words in str(raised.value)
    assert model == before


def test_unknown_fields_of_a_dict_and_a_read_are_named():
    with pytest.raises(kelvo.ModelValueError, match="bogusField: unknown field"):
        kelvo.Model.from_dict({"bogusField": 1})
    model = kelvo.Model()
    with pytest.raises(KeyError, match="bogusField"):
        model["bogusField"]


@pytest.mark.parametrize("name, error, words", [
    ("missing.dam", kelvo.ModelFileError, "missing.dam: no such file"),
    ("model.txt", ValueError, "ends in .dam or .json"),
])
def test_unreadable_files(tmp_path, name, error, words):
    with pytest.raises(error, match=words):
        kelvo.Model.read(tmp_path / name)


def test_broken_json_file_names_file_and_field(tmp_path):
    path = tmp_path / "broken.json"
    path.write_text('{"crestElevation": "high"}')
    with pytest.raises(kelvo.ModelValueError, match=r"broken.json: crestElevation"):
        kelvo.Model.read(path)


@pytest.mark.parametrize("example, units", [("metric-dam.dam", "imperial"),
                                            ("imperial-dam.dam", "metric")])
def test_convert_as_the_command_line(cli, tmp_path, example, units):
    model = kelvo.Model.read(EXAMPLES / example)
    model.convert(units)
    assert model.units == units
    cli("convert", EXAMPLES / example, tmp_path / "converted.json", "--units", units)
    assert model.to_dict() == read_json(tmp_path / "converted.json")


def test_unknown_units_are_refused():
    with pytest.raises(ValueError, match="furlongs"):
        kelvo.Model().convert("furlongs")
