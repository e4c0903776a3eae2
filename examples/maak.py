#!/usr/bin/env python3
"""Makes the bundled example puzzles from the pictures drawn below.

The clues are derived from each picture, and every picture is checked to be
solvable by plain line-by-line logic (every placement of every line, repeated
until nothing changes), so that the program's own solver can finish it.

    python3 examples/maak.py        # writes the files next to this script
"""

import math
import os
import sys

HIER = os.path.dirname(os.path.abspath(__file__))

# Palette indices and their file codes (the colours used here).
ZWART = (32, 0)
ROOD = (25, 249)
GROEN = (12, 2)
BRUIN = (31, 14)   # file code 14: needs version 02
BLAUW = (6, 4)
ORANJE = (21, 11)  # file code 11: needs version 02


def lijnen(plaatje):
    """The rows and columns of a picture (list of strings of '.', 'A', 'B', 'C')."""
    rijen = [list(r) for r in plaatje]
    kolommen = [list(k) for k in zip(*plaatje)]
    return rijen, kolommen


def getallen(lijn):
    """The clue of one line: a list of (letter, length)."""
    uit = []
    vorige = '.'
    for c in lijn:
        if c != '.':
            if c == vorige:
                uit[-1] = (c, uit[-1][1] + 1)
            else:
                uit.append((c, 1))
        vorige = c
    return uit


def los_lijn(clue, mogelijk):
    """One line: the values every cell can still take over all placements.

    `mogelijk` is a list of sets of '.', 'A', 'B', 'C'. Returns the narrowed
    list, or None when no placement fits."""
    n, k = len(mogelijk), len(clue)

    def overgangen(i, j):
        if j < n and '.' in mogelijk[j]:
            yield (i, j + 1), [(j, '.')]
        if i < k:
            c, lengte = clue[i]
            e = j + lengte
            if e <= n and all(c in mogelijk[x] for x in range(j, e)):
                cellen = [(x, c) for x in range(j, e)]
                if i + 1 < k and clue[i + 1][0] == c:
                    if e < n and '.' in mogelijk[e]:
                        yield (i + 1, e + 1), cellen + [(e, '.')]
                else:
                    yield (i + 1, e), cellen

    ok = {}

    def goed(i, j):
        if (i, j) in ok:
            return ok[(i, j)]
        r = (i, j) == (k, n) or any(goed(*s) for s, _ in overgangen(i, j))
        ok[(i, j)] = r
        return r

    sys.setrecursionlimit(100000)
    if not goed(0, 0):
        return None
    nieuw = [set() for _ in range(n)]
    gezien = {(0, 0)}
    stapel = [(0, 0)]
    while stapel:
        i, j = stapel.pop()
        for s, cellen in overgangen(i, j):
            if goed(*s):
                for x, c in cellen:
                    nieuw[x].add(c)
                if s not in gezien:
                    gezien.add(s)
                    stapel.append(s)
    return nieuw


def los_op(rij_getallen, kolom_getallen, letters, stappen=None):
    """Line-by-line solving; returns the grid of possibility sets.

    With `stappen`, stops after that many lines (rows first, then columns,
    over and over)."""
    R, K = len(rij_getallen), len(kolom_getallen)
    alles = set('.' + letters)
    rooster = [[set(alles) for _ in range(K)] for _ in range(R)]
    gedaan = 0
    veranderd = True
    while veranderd:
        veranderd = False
        for r in range(R):
            if stappen is not None and gedaan >= stappen:
                return rooster
            gedaan += 1
            nieuw = los_lijn(rij_getallen[r], rooster[r])
            assert nieuw is not None
            if nieuw != rooster[r]:
                rooster[r] = nieuw
                veranderd = True
        for c in range(K):
            if stappen is not None and gedaan >= stappen:
                return rooster
            gedaan += 1
            kolom = [rooster[r][c] for r in range(R)]
            nieuw = los_lijn(kolom_getallen[c], kolom)
            assert nieuw is not None
            if nieuw != kolom:
                for r in range(R):
                    rooster[r][c] = nieuw[r]
                veranderd = True
    return rooster


def opgelost(rooster):
    return all(len(v) == 1 for rij in rooster for v in rij)


def schrijf(naam, plaatje, kleuren, voortgang=None, vinkjes=None):
    """Writes the puzzle file; with `voortgang` (rows of 'A'.., 'X', 'W') a puzzle in progress."""
    rijen, kolommen = lijnen(plaatje)
    versie = '02' if any(10 <= code <= 21 for _, code in kleuren) else '01'
    codes = [code for _, code in kleuren] + [-1] * (3 - len(kleuren))
    regels = [
        'Version=' + versie,
        'PuzzleEmpty=' + ('false' if voortgang else 'true'),
        'Example=true',
        'ColourA=%d' % codes[0], 'ColourB=%d' % codes[1], 'ColourC=%d' % codes[2],
        'Row=%d' % len(rijen), 'Column=%d' % len(kolommen),
        '[Numbers]',
    ]
    nummer = 0
    for lijn in rijen + kolommen:
        for letter, lengte in getallen(lijn):
            nummer += 1
            vink = ''
            if voortgang:
                vink = 'R' if nummer in vinkjes else 'O'
            regels.append(letter + vink + str(lengte))
        regels.append('R')
    if voortgang:
        regels.append('[Picture]')
        regels += [c for rij in voortgang for c in rij]
    regels.append('[Example]')
    regels += ['W' if c == '.' else c for rij in plaatje for c in rij]
    with open(os.path.join(HIER, naam), 'wb') as f:
        f.write(''.join(r + '\r\n' for r in regels).encode('ascii'))


def controleer(naam, plaatje, letters):
    rijen, kolommen = lijnen(plaatje)
    assert len({len(r) for r in plaatje}) == 1, naam + ': rows of unequal length'
    assert len(rijen) <= 80 and len(kolommen) <= 80
    rooster = los_op([getallen(r) for r in rijen], [getallen(k) for k in kolommen], letters)
    if not opgelost(rooster):
        open_ = sum(len(v) > 1 for rij in rooster for v in rij)
        sys.exit('%s: line logic leaves %d cells open' % (naam, open_))
    assert [''.join(next(iter(v)) for v in rij) for rij in rooster] == list(plaatje)


HUIS = [
    '....##....',
    '...####.#.',
    '..#######.',
    '.#########',
    '##########',
    '.#......#.',
    '.#.##.#.#.',
    '.#.##...#.',
    '.#.##.#.#.',
    '##########',
]

TULP = [
    '...............',
    '.....A.A.A.....',
    '.....AAAAA.....',
    '.....AAAAA.....',
    '......AAA......',
    '.......B.......',
    '.......B..BB...',
    '...BB..B.BB....',
    '....BB.BBB.....',
    '.....BBBB......',
    '.......B.......',
    '....CCCCCCC....',
    '.....CCCCC.....',
    '.....CCCCC.....',
    '......CCC......',
]

VIS = [
    '....................',
    '..........BBB.......',
    '.........BBBBB......',
    '....AAAAAAAAAAA.....',
    '..AAAAAAAAAAAAAA..AA',
    '.AAA.AAAAAAAAAAAAAAA',
    'AAAAAAAAAAAAAAAAAAA.',
    'AAAAAAAAAAAAAAAAAA..',
    '.AAAAAAAAAAAAAAAAAAA',
    '..AAAAAAAAAAAAAA..AA',
    '....AAAAAAAAAAA.....',
    '.........BBBB.......',
    '..........BB........',
    '....................',
]


def vuurtoren():
    """An 80 x 80 lighthouse on its rocks by the sea, with the sun, a boat and a gull."""
    N = 80
    g = [['.'] * N for _ in range(N)]

    def zet(x, y, c='A'):
        if 0 <= x < N and 0 <= y < N:
            g[y][x] = c

    # Frame
    for i in range(N):
        zet(i, 0), zet(i, N - 1), zet(0, i), zet(N - 1, i)
    # Sun and its four rays (slanted rays would leave the logic guessing)
    cx, cy = 62, 15
    for y in range(N):
        for x in range(N):
            if math.hypot(x - cx, y - cy) <= 7.5:
                zet(x, y)
    for a in range(0, 8, 2):
        hoek = a * math.pi / 4
        for r in range(10, 13):
            zet(round(cx + r * math.cos(hoek)), round(cy + r * math.sin(hoek)))
    # Roof
    for y in range(7, 14):
        w = (y - 7) + 1
        for x in range(40 - w, 40 + w):
            zet(x, y)
    # Lamp room with its window
    for y in range(14, 22):
        for x in range(34, 46):
            if y == 14 or x in (34, 35, 44, 45) or (38 <= x < 42):
                zet(x, y)
    # Gallery
    for x in range(31, 49):
        zet(x, 22), zet(x, 23)
    # Tower, widening downwards, in bands
    top, voet = 24, 64
    for y in range(top, voet):
        half = 5 + (y - top) * 5 // (voet - top)
        band = ((y - top) // 5) % 2 == 0
        for x in range(40 - half, 40 + half):
            if band or x in (40 - half, 40 + half - 1):
                zet(x, y)
    # Door
    for y in range(56, 64):
        for x in range(38, 42):
            zet(x, y, '.')
    # Sailing boat: sail, jib, hull
    for y in range(44, 58):
        for x in range(14, 14 + (y - 44) * 2 // 3 + 1):
            zet(x, y)
    for y in range(46, 58):
        for x in range(13 - (y - 46) // 2, 13):
            zet(x, y)
    for y in range(58, 61):
        for x in range(5 + (y - 58), 27 - (y - 58)):
            zet(x, y)
    # One gull: two alike would fit each other's place
    for dy, rij in enumerate(('AAA...AAA', '.AAA.AAA.', '...AAA...')):
        for dx, c in enumerate(rij):
            if c == 'A':
                zet(12 + dx, 10 + dy)
    # Rocks
    for y in range(62, 70):
        w = 12 + (y - 62) * 3
        for x in range(40 - w, 40 + w):
            zet(x, y)
    # Sea with white crests
    for y in range(70, 79):
        for x in range(1, 79):
            zet(x, y)
    for y in range(71, 79, 3):
        for x in range(1, 79):
            if math.sin((x + 2 * y) / 4.0) > 0.5:
                zet(x, y, '.')
    return [''.join(r) for r in g]


def main():
    stukken = [
        ('huis.trfe', [r.replace('#', 'A') for r in HUIS], [ZWART]),
        ('tulp.trfe', TULP, [ROOD, GROEN, BRUIN]),
        ('vis.trfm', VIS, [ORANJE, BLAUW]),
        ('vuurtoren.trfe', vuurtoren(), [ZWART]),
    ]
    for naam, plaatje, kleuren in stukken:
        letters = 'ABC'[:len(kleuren)]
        controleer(naam, plaatje, letters)
        if naam.endswith('.trfm'):
            # Partly solved: the state after the rows and the first few
            # columns, the certain empties marked with dots, and the
            # numbers of every line that is then complete ticked off.
            rijen, kolommen = lijnen(plaatje)
            rg = [getallen(r) for r in rijen]
            kg = [getallen(k) for k in kolommen]
            rooster = los_op(rg, kg, letters, stappen=len(rg) + 6)
            voortgang = [''.join(('X' if next(iter(v)) == '.' else next(iter(v))) if len(v) == 1 else 'W'
                                 for v in rij) for rij in rooster]
            vinkjes = set()
            nummer = 0
            for r, clue in enumerate(rg):
                klaar = all(len(v) == 1 for v in rooster[r])
                for _ in clue:
                    nummer += 1
                    if klaar:
                        vinkjes.add(nummer)
            for c, clue in enumerate(kg):
                klaar = all(len(rooster[r][c]) == 1 for r in range(len(rijen)))
                for _ in clue:
                    nummer += 1
                    if klaar:
                        vinkjes.add(nummer)
            schrijf(naam, plaatje, kleuren, voortgang, vinkjes)
        else:
            schrijf(naam, plaatje, kleuren)
        print(naam, 'written')


if __name__ == '__main__':
    main()
