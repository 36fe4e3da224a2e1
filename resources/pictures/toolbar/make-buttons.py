#!/usr/bin/env python3
"""Writes the tool bar's button pictures into this folder.

Each button has three 24 x 22 pictures that share one glyph: n + 1000 (normal, raised),
n + 3000 (pressed, sunken, the glyph one pixel down and right) and n + 5000 (focused, raised
with a blue ring). Keeping the glyphs here keeps the three looks of a button in step; after
changing one, run this script and commit the pictures it writes. The build reads only the
written .svg files.
"""

from pathlib import Path

WIDTH, HEIGHT = 24, 22

# The glyphs, drawn in an 18 x 18 box whose top-left corner sits at (3, 2) of the button.
GLYPHS = {
    # File: Open, a folder opening towards the viewer.
    311: """
    <path d="M1.5 3.5 H6.5 L8 5 H14.5 V14.5 H1.5 Z" fill="#e0a933" stroke="#8a5a0c"/>
    <path d="M1.5 14.5 L4.2 7.5 H17.5 L14.8 14.5 Z" fill="#ffd56b" stroke="#8a5a0c"
          stroke-linejoin="round"/>
    <path d="M11 5.5 C11 2.5 13.5 1.2 16 2.2" fill="none" stroke="#2f7d32" stroke-width="1.4"/>
    <path d="M14.2 0.6 L17.2 2.4 L14.6 4.4 Z" fill="#2f7d32"/>
    """,
    # File: Save As, a diskette with a pencil writing a new name.
    312: """
    <path d="M1.5 1.5 H12 L14.5 4 V14.5 H1.5 Z" fill="#3d6fb6" stroke="#1d3d6e"/>
    <rect x="4" y="1.5" width="7" height="4.5" fill="#e3ebf6" stroke="#1d3d6e" stroke-width="0.6"/>
    <rect x="8.6" y="2.4" width="1.6" height="2.8" fill="#1d3d6e"/>
    <rect x="3.5" y="8.5" width="9" height="6" fill="#ffffff" stroke="#1d3d6e" stroke-width="0.6"/>
    <line x1="5" y1="10.5" x2="11" y2="10.5" stroke="#9fb3d1" stroke-width="0.8"/>
    <line x1="5" y1="12.5" x2="9" y2="12.5" stroke="#9fb3d1" stroke-width="0.8"/>
    <path d="M16.8 7.6 L18 8.8 L11.6 15.2 L9.8 15.8 L10.4 14 Z" fill="#f4c430" stroke="#7a5a00"
          stroke-width="0.7" stroke-linejoin="round"/>
    <path d="M16.8 7.6 L18 8.8 L17 9.8 L15.8 8.6 Z" fill="#e06666"/>
    """,
    # File: Print Setup, a printer with a setting gear.
    307: """
    <rect x="4.5" y="1.5" width="8" height="5" fill="#ffffff" stroke="#4a525c"/>
    <rect x="1.5" y="6.5" width="15" height="6" rx="1.2" fill="#aeb7c2" stroke="#3f4752"/>
    <rect x="4.5" y="10.5" width="8" height="5" fill="#ffffff" stroke="#4a525c"/>
    <line x1="6" y1="12.5" x2="11" y2="12.5" stroke="#9aa3ad" stroke-width="0.8"/>
    <circle cx="3.8" cy="8.6" r="0.8" fill="#39b54a"/>
    <g transform="translate(14 14)">
      <path d="M-0.9 -4 H0.9 L1.2 -2.6 L2.5 -2 L3.6 -2.9 L4.4 -1.8 L3.4 -0.7 L3.4 0.7 L4.4 1.8
               L3.6 2.9 L2.5 2 L1.2 2.6 L0.9 4 H-0.9 L-1.2 2.6 L-2.5 2 L-3.6 2.9 L-4.4 1.8
               L-3.4 0.7 L-3.4 -0.7 L-4.4 -1.8 L-3.6 -2.9 L-2.5 -2 L-1.2 -2.6 Z"
            fill="#5b6b7d" stroke="#2c3641" stroke-width="0.6" stroke-linejoin="round"/>
      <circle r="1.3" fill="#e8ecf0"/>
    </g>
    """,
    # File: Export, a spreadsheet sheet with an arrow leaving it.
    315: """
    <rect x="1.5" y="1.5" width="11" height="15" fill="#ffffff" stroke="#2e7d32"/>
    <rect x="2" y="2" width="10" height="3" fill="#bfe3c1"/>
    <g stroke="#7dbb80" stroke-width="0.8">
      <line x1="2" y1="5.5" x2="12" y2="5.5"/>
      <line x1="2" y1="8.5" x2="12" y2="8.5"/>
      <line x1="2" y1="11.5" x2="12" y2="11.5"/>
      <line x1="2" y1="14.5" x2="12" y2="14.5"/>
      <line x1="5.5" y1="2" x2="5.5" y2="16"/>
    </g>
    <path d="M7 9 H12.5 V6.2 L17.6 10.5 L12.5 14.8 V12 H7 Z" fill="#f08a24" stroke="#9c4f00"
          stroke-width="0.8" stroke-linejoin="round"/>
    """,
    # Edit: Variables, the loan's entry form.
    313: """
    <rect x="1.5" y="1.5" width="15" height="15" rx="1" fill="#ffffff" stroke="#3f4752"/>
    <rect x="2" y="2" width="14" height="3" fill="#3d6fb6"/>
    <g fill="#8d96a1">
      <rect x="3.5" y="7" width="3" height="1.6"/>
      <rect x="3.5" y="10" width="3" height="1.6"/>
      <rect x="3.5" y="13" width="3" height="1.6"/>
    </g>
    <g fill="#eef3fa" stroke="#7a8593" stroke-width="0.7">
      <rect x="7.5" y="6.3" width="7" height="2.8"/>
      <rect x="7.5" y="9.3" width="7" height="2.8"/>
      <rect x="7.5" y="12.3" width="7" height="2.8"/>
    </g>
    <line x1="9" y1="7" x2="9" y2="8.5" stroke="#1d3d6e" stroke-width="0.8"/>
    """,
    # Edit: Parameters, three sliders at their settings.
    314: """
    <g stroke="#59636e" stroke-width="1.4" stroke-linecap="round">
      <line x1="2" y1="3.5" x2="16" y2="3.5"/>
      <line x1="2" y1="9" x2="16" y2="9"/>
      <line x1="2" y1="14.5" x2="16" y2="14.5"/>
    </g>
    <g fill="#3d6fb6" stroke="#1d3d6e" stroke-width="0.8">
      <rect x="4.5" y="0.8" width="3.4" height="5.4" rx="0.8"/>
      <rect x="10.8" y="6.3" width="3.4" height="5.4" rx="0.8"/>
      <rect x="7.2" y="11.8" width="3.4" height="5.4" rx="0.8"/>
    </g>
    """,
    # View: Payment Table, a comparison grid.
    306: """
    <rect x="1.5" y="1.5" width="15" height="15" fill="#ffffff" stroke="#3f4752"/>
    <rect x="2" y="2" width="14" height="3.5" fill="#3d6fb6"/>
    <rect x="2" y="5.5" width="4.5" height="10.5" fill="#dfe8f5"/>
    <g stroke="#8d9aab" stroke-width="0.8">
      <line x1="6.5" y1="2" x2="6.5" y2="16"/>
      <line x1="11.5" y1="2" x2="11.5" y2="16"/>
      <line x1="2" y1="9" x2="16" y2="9"/>
      <line x1="2" y1="12.5" x2="16" y2="12.5"/>
    </g>
    """,
    # View: Mortgage Table, a house.
    319: """
    <path d="M9 1.2 L17.2 8.4 H14.8 V16.5 H3.2 V8.4 H0.8 Z" fill="#f3e2bf" stroke="#7a5a2e"
          stroke-linejoin="round"/>
    <path d="M9 1.2 L17.2 8.4 L15.8 9.4 L9 3.4 L2.2 9.4 L0.8 8.4 Z" fill="#c0392b"
          stroke="#7b1f16" stroke-width="0.8" stroke-linejoin="round"/>
    <rect x="7.3" y="11" width="3.4" height="5.5" fill="#8a5a2e"/>
    <rect x="4.5" y="10" width="2" height="2" fill="#7fb6e6"/>
    <rect x="11.5" y="10" width="2" height="2" fill="#7fb6e6"/>
    <rect x="12.5" y="2.5" width="2" height="3.5" fill="#7a5a2e"/>
    """,
    # View: Schedule, the balance falling payment by payment.
    305: """
    <g fill="#2f80d1" stroke="#174f86" stroke-width="0.7">
      <rect x="1.5" y="3" width="2.6" height="13"/>
      <rect x="5.5" y="4.5" width="2.6" height="11.5"/>
      <rect x="9.5" y="7" width="2.6" height="9"/>
      <rect x="13.5" y="11" width="2.6" height="5"/>
    </g>
    <path d="M2.8 1.6 C8 2.6 12 5.5 16.8 13.6" fill="none" stroke="#d63a2a" stroke-width="1.2"/>
    <line x1="0.8" y1="16.5" x2="17.2" y2="16.5" stroke="#3f4752"/>
    """,
    # View: Balance Chart, the balance falling over time, and faster with larger payments.
    323: """
    <path d="M1.5 1 V16.5 H17.5" fill="none" stroke="#3f4752" stroke-width="1.2"/>
    <g fill="#f2a65a" stroke="#a9642a" stroke-width="0.5">
      <rect x="4" y="13" width="2.4" height="3"/>
      <rect x="8" y="12.5" width="2.4" height="3.5"/>
      <rect x="12" y="12" width="2.4" height="4"/>
    </g>
    <path d="M2.5 3 C7 4 12 6.5 16.8 12.8" fill="none" stroke="#1a4f9c" stroke-width="1.6"/>
    <path d="M2.5 3 C5.5 4.5 8.5 8 10.6 12.8" fill="none" stroke="#2e8b57" stroke-width="1.6"/>
    """,
    # View: PC Status, the computer.
    309: """
    <rect x="1.5" y="1.5" width="15" height="11" rx="1" fill="#34495e" stroke="#1c2833"/>
    <rect x="3" y="3" width="12" height="8" fill="#5dade2"/>
    <polyline points="3.5,8 6,8 7.3,5 9,10 10.5,6.5 11.6,8 14.5,8" fill="none" stroke="#ffffff"
              stroke-width="0.9" stroke-linejoin="round"/>
    <rect x="7" y="12.5" width="4" height="2" fill="#7f8c8d"/>
    <rect x="4" y="14.5" width="10" height="2" rx="0.6" fill="#95a5a6" stroke="#5d6d6e"
          stroke-width="0.6"/>
    """,
    # Accessories: the desktop calculator.
    308: """
    <rect x="3.5" y="0.5" width="11" height="17" rx="1.5" fill="#566573" stroke="#1c2833"/>
    <rect x="5" y="2" width="8" height="3.6" fill="#d4f1df" stroke="#1c2833" stroke-width="0.5"/>
    <g fill="#ecf0f1">
      <rect x="5" y="7" width="2" height="2"/><rect x="8" y="7" width="2" height="2"/>
      <rect x="5" y="10" width="2" height="2"/><rect x="8" y="10" width="2" height="2"/>
      <rect x="5" y="13" width="2" height="2"/><rect x="8" y="13" width="2" height="2"/>
      <rect x="11" y="7" width="2" height="2"/><rect x="11" y="10" width="2" height="2"/>
    </g>
    <rect x="11" y="13" width="2" height="2" fill="#f39c12"/>
    """,
    # Accessories: Quorvling, the loan calculator: a calculator with a coin.
    322: """
    <rect x="1.5" y="0.5" width="10" height="15" rx="1.5" fill="#2e6fb7" stroke="#173a63"/>
    <rect x="3" y="2" width="7" height="3.2" fill="#e3f0ff" stroke="#173a63" stroke-width="0.5"/>
    <g fill="#dbe8f7">
      <rect x="3" y="6.6" width="1.8" height="1.8"/><rect x="5.6" y="6.6" width="1.8" height="1.8"/>
      <rect x="8.2" y="6.6" width="1.8" height="1.8"/>
      <rect x="3" y="9.4" width="1.8" height="1.8"/><rect x="5.6" y="9.4" width="1.8" height="1.8"/>
      <rect x="3" y="12.2" width="1.8" height="1.8"/>
    </g>
    <circle cx="12.5" cy="12.5" r="5" fill="#f5c518" stroke="#9a7200"/>
    <circle cx="12.5" cy="12.5" r="3.4" fill="none" stroke="#c99a00" stroke-width="0.7"/>
    <path d="M13.9 10.6 C13.4 10 11.2 9.9 11.1 11.2 C11 12.6 14 12.1 13.9 13.8 C13.8 15.1 11.5 15
             11 14.3 M12.5 9.4 V15.6" fill="none" stroke="#7a5a00" stroke-width="0.9"/>
    """,
    # Help: the help contents.
    304: """
    <circle cx="9" cy="9" r="7.8" fill="#2f7fd6" stroke="#174f8f"/>
    <circle cx="9" cy="9" r="6.6" fill="none" stroke="#6fb0f0" stroke-width="0.8"/>
    <path d="M6.4 6.8 C6.4 4.9 7.6 4 9.1 4 C10.8 4 11.9 5 11.9 6.4 C11.9 8.3 9.1 8.4 9.1 10.6"
          fill="none" stroke="#ffffff" stroke-width="1.9" stroke-linecap="round"/>
    <circle cx="9.1" cy="13.4" r="1.25" fill="#ffffff"/>
    """,
}

NORMAL = """<defs>
    <linearGradient id="face" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#fbfbfc"/>
      <stop offset="1" stop-color="#d9dde2"/>
    </linearGradient>
  </defs>
  <rect x="0.5" y="0.5" width="23" height="21" rx="2.5" fill="url(#face)" stroke="#6b7480"/>
  <path d="M1.5 19.5 V3 Q1.5 1.5 3 1.5 H21.5" fill="none" stroke="#ffffff"/>
  <path d="M2.5 20.5 H21 Q22.5 20.5 22.5 19 V2.5" fill="none" stroke="#b3b9c1"/>
  <g transform="translate(3 2)">{glyph}</g>"""

PRESSED = """<defs>
    <linearGradient id="face" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#c3c9d1"/>
      <stop offset="1" stop-color="#e1e4e8"/>
    </linearGradient>
  </defs>
  <rect x="0.5" y="0.5" width="23" height="21" rx="2.5" fill="url(#face)" stroke="#4b535d"/>
  <path d="M1.5 19.5 V3 Q1.5 1.5 3 1.5 H21.5" fill="none" stroke="#8f98a3"/>
  <g transform="translate(4 3)">{glyph}</g>"""

FOCUSED = """<defs>
    <linearGradient id="face" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#fdfeff"/>
      <stop offset="1" stop-color="#d3e1f4"/>
    </linearGradient>
  </defs>
  <rect x="0.5" y="0.5" width="23" height="21" rx="2.5" fill="url(#face)" stroke="#1f62c4"/>
  <rect x="1.5" y="1.5" width="21" height="19" rx="1.8" fill="none" stroke="#8fb6ec"/>
  <g transform="translate(3 2)">{glyph}</g>"""

LOOKS = {1000: NORMAL, 3000: PRESSED, 5000: FOCUSED}


def write(folder: Path) -> None:
    for control, glyph in GLYPHS.items():
        body = "\n    ".join(line.strip() for line in glyph.strip().splitlines())
        for offset, look in LOOKS.items():
            svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" '
                   f'viewBox="0 0 {WIDTH} {HEIGHT}">\n  '
                   + look.format(glyph="\n    " + body + "\n  ")
                   + "\n</svg>\n")
            (folder / f"{control + offset}.svg").write_text(svg)


if __name__ == "__main__":
    write(Path(__file__).resolve().parent)
