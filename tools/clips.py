#!/usr/bin/env python3
"""Draws the repository's video clips and their thumbnails again.

They are committed, so that the build needs no encoder. This needs ffmpeg and rsvg-convert.
"""

import subprocess
from math import pi, sin
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
CORAL, APRICOT, BUTTER, SAGE = "#E8776B", "#F2A65A", "#F3D573", "#8CC79A"
SKY, LAVENDER, ROSE, WHITE = "#6DB6CC", "#8F8FD0", "#E59AB8", "#FAF6EE"


def sway(t, phase=0):
    """-1..1, once round in the two seconds of a looping clip."""
    return sin(pi * t + phase)


def sky(top, bottom):
    return f"""<linearGradient id="sky" x2="0" y2="1"><stop stop-color="{top}"/>
        <stop offset="1" stop-color="{bottom}"/></linearGradient>
        <rect width="480" height="270" fill="url(#sky)"/>"""


def wave(y, height, length, phase, color):
    points = " ".join(f"{x},{y + height * sin(2 * pi * x / length + phase)}" for x in range(0, 481, 4))
    return f'<polygon points="0,270 {points} 480,270" fill="{color}"/>'


def paper_harbour(t):
    def boat(x, y, scale, phase, color):
        return f"""<g transform="translate({x + 14 * sway(t, phase)} {y + 4 * sway(t, phase + 1)})
            rotate({7 * sway(t, phase + 2)}) scale({scale})"><path d="M0-44-28 2H0Z" fill="{WHITE}"/>
            <path d="M0-44 28 2H0Z" fill="#E3DACB"/><path d="M-62-10 0 0 62-10 36 30H-36Z" fill="{color}"/></g>"""

    return (sky("#F6DBB3", "#EFB39C") + f'<circle cx="380" cy="70" r="34" fill="{WHITE}"/>'
            + boat(335, 150, 0.5, 2, LAVENDER) + wave(160, 6, 190, pi * t, "#8FC3C4")
            + boat(175, 170, 1, 0, CORAL) + wave(194, 7, 170, 2 - pi * t, SKY)
            + wave(234, 7, 210, 4 + pi * t, "#5096B0"))


def lantern_drift(t):
    picture = sky("#2B3F4A", "#6F6BB0") + f"""<radialGradient id="glow">
        <stop stop-color="{BUTTER}" stop-opacity=".5"/>
        <stop offset="1" stop-color="{BUTTER}" stop-opacity="0"/></radialGradient>"""
    lanterns = [(68, 92, 0.6, CORAL), (155, 145, 0.95, APRICOT), (258, 76, 0.8, BUTTER),
                (335, 146, 1.15, CORAL), (425, 70, 0.5, APRICOT)]
    for i, (x, y, scale, color) in enumerate(lanterns):
        picture += f"""<g transform="translate({x + 7 * sway(t, 2 * i)} {y + 8 * sway(t, i + 1)})
            scale({scale})"><circle r="74" fill="url(#glow)"/>
            <path d="M-17 34C-32-6-32-36 0-36S32-6 17 34Z" fill="{color}"/>
            <ellipse cy="34" rx="17" ry="5" fill="#FFF3CF"/></g>"""
    return picture + wave(228, 18, 460, 3.4, "#21313A")


def slow_meadow(t):
    picture = sky("#D9ECE6", "#F6EED5")
    flowers = [(72, 138, CORAL), (160, 84, LAVENDER), (245, 124, APRICOT), (328, 72, ROSE), (410, 134, SKY)]
    for i, (x, y, color) in enumerate(flowers):
        lean = 10 * sway(t, 1.3 * i)
        petals = "".join(f'<ellipse cy="-22" rx="11" ry="16" transform="rotate({60 * k})"/>' for k in range(6))
        picture += f"""<path d="M{x} 240Q{x} {y + 50} {x + lean} {y}" stroke="#5A9E6F" stroke-width="5" fill="none"/>
            <g transform="translate({x + lean} {y}) rotate({lean + 20 * i})" fill="{color}">{petals}
            <circle r="12" fill="{BUTTER}"/></g>"""
    return picture + wave(222, 16, 960, pi, SAGE)


def logo(t):
    """The three pebbles of the app's mark drop on to each other, and the name fades in."""

    def eased(start, seconds):
        return 1 - (1 - min(max((t - start) / seconds, 0), 1)) ** 3

    mark = (ROOT / "Scripts/shell/disegni/sassi.svg").read_text()
    picture = mark[mark.index("<defs>"):mark.index("</defs>") + 7] + '<rect width="720" height="720"/>'
    pebbles = [line for line in mark.splitlines() if 'fill="url(' in line]
    for i, pebble in enumerate(pebbles):
        fallen = eased(0.05 + 0.35 * i, 0.5)
        picture += f'<g opacity="{fallen}" transform="translate(207 {120 * fallen}) scale(2.4)">{pebble}</g>'
    shown = eased(1.3, 0.6)
    return picture + f"""<text x="360" y="{540 - 20 * shown}" opacity="{shown}" fill="{WHITE}" font-size="90"
        font-family="Quicksand" font-weight="bold" text-anchor="middle">Calmora</text>"""


def red_then_blue(t):
    if t >= 0.5:
        return '<rect width="32" height="32" fill="#00F"/>'
    return '<rect width="32" height="32" fill="#F00"/><rect width="32" height="16" fill="#FFF"/>'


def film(path, draw, size=(480, 270), frames=60, rate=30, thumbnail=True):
    def frame(t):
        svg = f'<svg xmlns="http://www.w3.org/2000/svg" width="{size[0]}" height="{size[1]}">{draw(t)}</svg>'
        return subprocess.run(["rsvg-convert"], input=svg.encode(), stdout=subprocess.PIPE, check=True).stdout

    pictures = [frame(i / rate) for i in range(frames)]
    if thumbnail:
        (ROOT / path).with_suffix(".png").write_bytes(pictures[0])
    encode = f"ffmpeg -v error -y -f image2pipe -framerate {rate} -i - -c:v libx264 -crf 25 -pix_fmt yuv420p"
    subprocess.run([*encode.split(), "-movflags", "+faststart", ROOT / path], input=b"".join(pictures), check=True)


film("Scripts/shell/splash/logo.mp4", logo, (720, 720), 66, thumbnail=False)
film("examples/promotion/paper-harbour.mp4", paper_harbour)
film("examples/promotion/lantern-drift.mp4", lantern_drift)
film("examples/promotion/slow-meadow.mp4", slow_meadow)
film("tests/support/red-then-blue.mp4", red_then_blue, (32, 32), 10, rate=10, thumbnail=False)
