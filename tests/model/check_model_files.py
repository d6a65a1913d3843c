#!/usr/bin/env python3
"""Reads a table model's OBJ and binary STL files with nothing but Python's
standard library and checks them against the cut list (tavolux-plan
--materials JSON) and the design record (tavolux-plan --record):

  - the OBJ has one group "ID-N" per copy N = 1..count of every piece, and
    nothing else;
  - every group is a closed solid, each edge used once each way, faces
    planar, turning outward (positive volume), its volume the piece's
    outline area (less the gusset plates' centre hole) times its thickness;
  - the model stands on the floor (lowest z = 0), the table top is at the
    table height and the seat top at the seat height, and the footprint
    reaches the overall corner radius;
  - the STL holds the OBJ's faces cut into triangles: the count in its
    header, the file size, every normal along its triangle's winding, and
    the same total volume.

usage: check_model_files.py MODEL.obj MODEL.stl MATERIALS.json RECORD.txt
Prints one line per problem and exits 1 when there is any."""
import json
import math
import re
import struct
import sys

problems = []


def problem(text):
    problems.append(text)
    print("FAIL " + text)


def shoelace(points):
    return sum(a[0] * b[1] - b[0] * a[1]
               for a, b in zip(points, points[1:] + points[:1])) / 2


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def fan_volume(triangles):
    return sum(dot(a, cross(b, c)) for a, b, c in triangles) / 6


def read_obj(path):
    vertices, groups, current = [], {}, None
    with open(path, encoding="ascii") as f:
        text = f.read()
    if "inches" not in text or "z up" not in text:
        problem("the OBJ does not state its units and axes")
    for line in text.splitlines():
        words = line.split()
        if not words or words[0] == "#":
            continue
        if words[0] == "g":
            current = words[1]
            if current in groups:
                problem("group %s appears twice" % current)
            groups[current] = []
        elif words[0] == "v":
            vertices.append(tuple(float(w) for w in words[1:4]))
        elif words[0] == "f":
            groups[current].append([int(w.split("/")[0]) - 1 for w in words[1:]])
    return vertices, groups


def check_solid(name, faces, vertices, expected_volume):
    edges = {}
    triangles = []
    for face in faces:
        for a, b in zip(face, face[1:] + face[:1]):
            edges[(a, b)] = edges.get((a, b), 0) + 1
        p = [vertices[i] for i in face]
        normal = cross(sub(p[1], p[0]), sub(p[2], p[0]))
        length = math.sqrt(dot(normal, normal))
        for q in p[3:]:
            if abs(dot(normal, sub(q, p[0]))) / length > 1e-4:
                problem("%s has a face that is not flat" % name)
        triangles += [(p[0], p[i], p[i + 1]) for i in range(1, len(p) - 1)]
    for (a, b), n in edges.items():
        if n != 1 or edges.get((b, a)) != 1:
            problem("%s is not closed and turned one way at edge %d-%d" % (name, a, b))
            break
    volume = fan_volume(triangles)
    if abs(volume - expected_volume) > 1e-4 * expected_volume:
        problem("%s has volume %.4f, its piece %.4f" % (name, volume, expected_volume))
    return triangles


def centre_hole_area(piece, outline, record):
    """The gusset plates have the table's centre hole cut through them, where
    it fits inside them, as a regular polygon of two sides for each of the
    plate's corners, its corners on the hole's circle."""
    if piece["id"] != "GP":
        return 0.0
    radius = float(record["centreHole"]) * 12 / 2
    plate = float(record["gussetOuterRadius"]) * 12
    corners = len(outline)
    if radius <= 0 or radius >= plate * math.cos(math.pi / corners):
        return 0.0
    sides = 2 * corners
    return sides / 2 * radius * radius * math.sin(2 * math.pi / sides)


def main(obj_path, stl_path, json_path, record_path):
    pieces = json.load(open(json_path))["pieces"]
    record = dict(line.split("\t", 1) for line in open(record_path).read().splitlines()
                  if "\t" in line)
    vertices, groups = read_obj(obj_path)

    wanted = {"%s-%d" % (p["id"], n): p for p in pieces for n in range(1, p["count"] + 1)}
    if set(groups) != set(wanted):
        problem("groups %s, cut list %s" % (sorted(groups), sorted(wanted)))
    for name in groups:
        if not re.fullmatch(r"[A-Z0-9]+-[0-9]+", name):
            problem("group name %r is not piece-copy" % name)

    all_triangles = []
    for name, faces in groups.items():
        piece = wanted.get(name)
        if piece:
            outline = [tuple(p) for p in piece["outline"]]
            expected = (abs(shoelace(outline)) - centre_hole_area(piece, outline, record)) * \
                piece["thickness"]
            all_triangles += check_solid(name, faces, vertices, expected)

    inches = 12.0
    low = min(v[2] for v in vertices)
    high = max(v[2] for v in vertices)
    reach = max(math.hypot(v[0], v[1]) for v in vertices)
    if abs(low) > 1e-6:
        problem("the lowest point is at z = %g, not on the floor" % low)
    if abs(high - float(record["tableHeight"]) * inches) > 1e-6:
        problem("the top is at z = %g, the table height %g in" %
                (high, float(record["tableHeight"]) * inches))
    seat_tops = [max(vertices[i][2] for f in faces for i in f)
                 for name, faces in groups.items() if name.startswith("S") and
                 not name.startswith("SS")]
    for top in seat_tops:
        if abs(top - float(record["seatHeight"]) * inches) > 1e-6:
            problem("a seat board's top is at z = %g" % top)
    corner = float(record["overallCornerRadius"]) * inches
    if abs(reach - corner) > 0.01:
        problem("the footprint reaches %g in, the corner radius is %g in" % (reach, corner))

    data = open(stl_path, "rb").read()
    if data[:5] == b"solid":
        problem("the binary STL's header starts with 'solid'")
    (count,) = struct.unpack_from("<I", data, 80)
    if count != len(all_triangles) or len(data) != 84 + 50 * count:
        problem("STL holds %d triangles in %d bytes; the OBJ makes %d" %
                (count, len(data), len(all_triangles)))
    stl_triangles = []
    for k in range(count):
        values = struct.unpack_from("<12fH", data, 84 + 50 * k)
        normal, a, b, c = (values[0:3], values[3:6], values[6:9], values[9:12])
        if dot(normal, cross(sub(b, a), sub(c, a))) <= 0:
            problem("STL triangle %d turns against its normal" % k)
            break
        stl_triangles.append((a, b, c))
    obj_volume, stl_volume = fan_volume(all_triangles), fan_volume(stl_triangles)
    if abs(obj_volume - stl_volume) > 1e-4 * obj_volume:
        problem("STL volume %.3f, OBJ volume %.3f" % (stl_volume, obj_volume))
    print("%d solids, %d triangles, volume %.1f cubic inches" %
          (len(groups), count, obj_volume))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:5]))
