#!/usr/bin/env python3
"""Pixels a pie chart must colour, worked out from the pie's rules alone.

Arguments: area width, area height, centre x, centre y, radius, then one
slice per argument as "value" or "value:x" (x: pulled out). Prints one
fact per line, "x y k": the pixel (x, y), counted from the lower-left
corner, lies in slice k (numbered from 1), or outside the pie for k = 0.
"""
import math
import sys


def rounded(v):
    # Whole degrees, halves away from zero.
    return math.copysign(math.floor(abs(v) + 0.5), v)


def main():
    width, height, cx, cy, radius = map(float, sys.argv[1:6])
    slices = []
    for arg in sys.argv[6:]:
        value, _, flag = arg.partition(":")
        slices.append((float(value), flag == "x"))
    total = sum(v for v, _ in slices)

    angles, start = [], 0.0
    for value, _ in slices:
        end = start + rounded(value / total * 360.0)
        angles.append([start, end])
        start = end
    angles[-1][1] = 360.0

    # Angle 0 points along +y and grows toward +x.
    def point(x, y, degrees, distance):
        a = math.radians(degrees)
        return round(x + distance * math.sin(a)), round(y + distance * math.cos(a))

    for k, ((_, out), (start, end)) in enumerate(zip(slices, angles), 1):
        if start >= end:
            continue
        m = math.radians((start + end) / 2.0)
        theta = math.atan2(math.sin(m) / width, math.cos(m) / height)
        x, y = cx, cy
        if out:
            x += radius / 5.0 * math.sin(theta)
            y += radius / 5.0 * math.cos(theta)
        for degrees in (start + 2.0, end - 2.0):
            for distance in (radius / 2.0, 0.9 * radius):
                print(*point(x, y, degrees, distance), k)
        print(*point(x, y, (start + end) / 2.0, radius + 4.0), 0)


main()
