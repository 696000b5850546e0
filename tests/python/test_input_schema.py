"""The schema of the input's JSON form (docs/input.schema.json) against the
engine: every example, golden input and model-corpus input converted by
`ravok input to-json` validates; every range, name list and capacity the
schema states equals the engine's own (`ravok input ranges`); and every
member the schema describes is produced by at least one conversion."""

import json
import subprocess
from pathlib import Path

import jsonschema
import pytest

REPO = Path(__file__).resolve().parents[2]
SCHEMA = json.loads((REPO / "docs" / "input.schema.json").read_text())
INPUTS = sorted(
    [*(REPO / "examples").glob("*.dat"), *(REPO / "tests" / "golden").glob("*.dat"),
     *(REPO / "tests" / "input" / "model-corpus").glob("*.dat")])


@pytest.fixture(scope="module")
def models(ravok_cli):
    """The JSON form of every input the reader accepts."""
    converted = {}
    for path in INPUTS:
        done = subprocess.run([str(ravok_cli), "input", "to-json", str(path)],
                              capture_output=True, text=True, timeout=60)
        if done.returncode == 0:
            converted[path.name] = json.loads(done.stdout)
        else:  # an input the reader refuses (a golden of an input error)
            assert done.returncode == 2, done.stderr
    assert len(converted) > 60
    return converted


@pytest.fixture(scope="module")
def ranges(ravok_cli):
    done = subprocess.run([str(ravok_cli), "input", "ranges"], capture_output=True, text=True,
                          timeout=60, check=True)
    return json.loads(done.stdout)


def follow(node, where):
    """The schema a local $ref names (#/$defs/...), with its place in the file."""
    while isinstance(node, dict) and "$ref" in node:
        name = node["$ref"].rsplit("/", 1)[1]
        node, where = SCHEMA["$defs"][name], "#/$defs/" + name
    return node, where


def branch(node, instance):
    """The alternative of a oneOf that the instance's constant members select
    (a section's kind, a layer's model, a bar layout): the one that matches
    the most of them and contradicts none."""
    def score(alternative):
        alternative = follow(alternative, "")[0]
        count = 0
        for name, member in alternative.get("properties", {}).items():
            if isinstance(member, dict) and "const" in member and name in instance:
                if instance[name] != member["const"]:
                    return -1
                count += 1
        return count
    best = max(range(len(node["oneOf"])), key=lambda k: score(node["oneOf"][k]))
    assert score(node["oneOf"][best]) >= 0, "no alternative fits"
    return best


def closed_objects(node, where, found):
    """Every object schema with additionalProperties false: place -> names."""
    if isinstance(node, dict):
        if node.get("additionalProperties") is False and "properties" in node:
            found[where] = set(node["properties"])
        for key, value in node.items():
            closed_objects(value, f"{where}/{key}", found)
    elif isinstance(node, list):
        for k, value in enumerate(node):
            closed_objects(value, f"{where}/{k}", found)
    return found


def visit(node, where, instance, seen):
    """Walks an instance along the schema, noting at each closed object's
    place the members the instance has."""
    node, where = follow(node, where)
    if "oneOf" in node:
        k = branch(node, instance)
        return visit(node["oneOf"][k], f"{where}/oneOf/{k}", instance, seen)
    if isinstance(instance, dict) and "properties" in node:
        seen.setdefault(where, set()).update(instance)
        for name, value in instance.items():
            visit(node["properties"][name], f"{where}/properties/{name}", value, seen)
    elif isinstance(instance, list) and "items" in node:
        for value in instance:
            visit(node["items"], f"{where}/items", value, seen)


def test_every_converted_input_validates(models):
    jsonschema.Draft202012Validator.check_schema(SCHEMA)
    validator = jsonschema.Draft202012Validator(SCHEMA)
    for name, model in models.items():
        errors = sorted(validator.iter_errors(model), key=lambda e: len(e.absolute_path))
        assert not errors, f"{name}: {list(errors[0].absolute_path)}: {errors[0].message}"


def test_ranges_names_and_capacities_are_the_engines(ranges):
    quantities = ranges["quantities"]
    defs = SCHEMA["$defs"]
    for name, row in quantities.items():
        for key, units in (("q_" + name, row), ("q_" + name + "_si", row.get("si"))):
            if units is None:
                continue
            schema = defs[key]
            assert schema["x-quantity"] == name
            bound = schema["anyOf"][1] if units["zero"] else schema
            assert schema.get("anyOf", [{"const": 0}])[0] == {"const": 0}
            low = "exclusiveMinimum" if units["low_open"] else "minimum"
            high = "exclusiveMaximum" if units["high_open"] else "maximum"
            assert bound[low] == units["low"] and bound[high] == units["high"], key
    assert {k[2:] for k in defs if k.startswith("q_") and not k.endswith("_si")} == set(quantities)
    # Name lists: an enum of names, or the names by which a member selects
    # one of the alternatives (x-selectors: a section's kind, a layer's model).
    listed = set()
    for key, schema in defs.items():
        if key.startswith("names_"):
            assert schema["enum"] == ranges["names"][key[6:]], key
            listed.add(key[6:])
        for member, table in schema.get("x-selectors", {}).items():
            names = []
            for alternative in schema["oneOf"]:
                selector = alternative["properties"].get(member, {})
                for name in [selector["const"]] if "const" in selector else selector.get("enum", []):
                    if name not in names:
                        names.append(name)
            assert names == ranges["names"][table], key
            listed.add(table)
    assert listed == set(ranges["names"])
    options = defs["options"]["properties"]
    for field in {row["field"] for row in ranges["options"]}:
        values = [row["value"] for row in ranges["options"] if row["field"] == field]
        if values == [""]:
            continue  # a value line: its own member
        member = options[field]
        if member.get("type") == "boolean":
            assert sorted(values) == ["false", "true"] or set(values) <= {"true", "false"}, field
        else:
            assert member["enum"] == values, field
    value_fields = {row["value_field"] for row in ranges["options"]} - {""}
    assert {f for f in options} == {row["field"] for row in ranges["options"]} | value_fields
    # Capacities: each x-limit names the engine's limit of its maximum.
    limits = ranges["limits"]
    def check_limits(node):
        if isinstance(node, dict):
            for key, bound in (("x-limit", ("maxItems", "maximum", "maxLength")),
                               ("x-limit-min", ("minItems", "minimum"))):
                if key in node:
                    present = [b for b in bound if b in node]
                    assert present and all(node[b] == limits[node[key]] for b in present), node
            for value in node.values():
                check_limits(value)
        elif isinstance(node, list):
            for value in node:
                check_limits(value)
    check_limits(SCHEMA)


def test_every_member_is_produced_by_some_input(models):
    seen = {}
    for model in models.values():
        visit(SCHEMA, "#", model, seen)
    missing = [f"{where}/properties/{name}"
               for where, names in closed_objects(SCHEMA, "#", {}).items()
               for name in sorted(names - seen.get(where, set()))]
    assert not missing, "members that no input produces: " + ", ".join(missing)
