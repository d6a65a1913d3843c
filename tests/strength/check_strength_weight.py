#!/usr/bin/env python3
"""Weighs a table model from its OBJ file with nothing but Python's standard
library, and checks tavolux-plan's strength report (--strength JSON) and
materials report (--materials JSON) against it:

  - each group "ID-N" is one solid; its volume and centre of volume come
    from its faces cut into triangles, tetrahedra from the origin (in
    cubic inches and inches);
  - a group of the gusset plates ("GP-N") weighs its volume at the plywood's
    1000 x 0.48 x 1.12 = 537.6 kg/m3, every other at the report's density;
  - the report's weight equals the sum, its centre of mass the mass-weighted
    centre (in mm), and the materials report's weight (lb) the same mass.

usage: check_strength_weight.py MODEL.obj STRENGTH.json MATERIALS.json
Prints one line per problem and exits 1 when there is any."""
import json
import sys

CUBIC_METRES_PER_CUBIC_INCH = 0.0254 ** 3
PLYWOOD = 537.6
POUND = 0.45359237


def read_obj(path):
    vertices, groups, current = [], {}, None
    for line in open(path).read().splitlines():
        words = line.split()
        if not words:
            continue
        if words[0] == "v":
            vertices.append(tuple(float(w) for w in words[1:4]))
        elif words[0] == "g":
            current = words[1]
            groups[current] = []
        elif words[0] == "f":
            groups[current].append([int(w.split("/")[0]) - 1 for w in words[1:]])
    return vertices, groups


def volume_centre(faces, vertices):
    volume, moment = 0.0, [0.0, 0.0, 0.0]
    for face in faces:
        a = vertices[face[0]]
        for i in range(1, len(face) - 1):
            b, c = vertices[face[i]], vertices[face[i + 1]]
            v = (a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0]) +
                 a[2] * (b[0] * c[1] - b[1] * c[0])) / 6
            volume += v
            for k in range(3):
                moment[k] += v * (a[k] + b[k] + c[k]) / 4
    return volume, [m / volume for m in moment]


def main(obj_path, strength_path, materials_path):
    vertices, groups = read_obj(obj_path)
    strength = json.load(open(strength_path))
    materials = json.load(open(materials_path))
    mass, moment = 0.0, [0.0, 0.0, 0.0]
    for name, faces in groups.items():
        volume, centre = volume_centre(faces, vertices)
        density = PLYWOOD if name.startswith("GP-") else strength["density"]
        m = volume * CUBIC_METRES_PER_CUBIC_INCH * density
        mass += m
        for k in range(3):
            moment[k] += m * centre[k] * 25.4
    problems = []
    if abs(strength["weight"] - mass) > 1e-5 * mass:
        problems.append("weight %r, the model file's volumes weigh %r" % (strength["weight"], mass))
    for k in range(3):
        if abs(strength["centre_of_mass"][k] - moment[k] / mass) > 0.01:
            problems.append("centre of mass %r, the model file's %r" %
                            (strength["centre_of_mass"], [x / mass for x in moment]))
            break
    pounds = materials["totals"]["weight"]
    if abs(pounds * POUND - mass) > 1e-5 * mass:
        problems.append("materials weight %r lb, the model file's %r lb" % (pounds, mass / POUND))
    for p in problems:
        print("FAIL " + p)
    print("weight %.3f kg" % mass)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
