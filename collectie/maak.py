#!/usr/bin/env python3
"""Makes the program's collection of puzzles from the pictures in plaatjes.py.

Each picture is written as a puzzle with its example, then solved by the full
solver (`tegelraadsel-solve --full`). Where the clues allow more than one
solution, the picture is mended one cell at a time (a cell in which the
solver's solution differs from the picture is turned over) until they allow
only this one. The difficulty the solver gives is written to titels.tsv.

    python3 collectie/maak.py build/bin/tegelraadsel-solve
"""

import concurrent.futures
import importlib.util
import os
import subprocess
import sys

HIER = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, HIER)
import plaatjes  # noqa: E402

# The writer and the palette of the bundled examples, so that both write the same format.
_spec = importlib.util.spec_from_file_location('voorbeelden', os.path.join(HIER, '..', 'examples', 'maak.py'))
voorbeelden = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(voorbeelden)
ZWART, ROOD, GROEN, BRUIN, BLAUW, ORANJE = (voorbeelden.ZWART, voorbeelden.ROOD, voorbeelden.GROEN,
                                            voorbeelden.BRUIN, voorbeelden.BLAUW, voorbeelden.ORANJE)

# name, Dutch title, English title, colours A, B, C
LIJST = [
    ('hart', 'Hart', 'Heart', [ROOD]),
    ('pijl', 'Pijl', 'Arrow', [ZWART]),
    ('beker', 'Beker', 'Mug', [BRUIN]),
    ('sleutel', 'Sleutel', 'Key', [ZWART]),
    ('paraplu', 'Paraplu', 'Umbrella', [BLAUW]),
    ('kersen', 'Kersen', 'Cherries', [ROOD, GROEN]),
    ('appel', 'Appel', 'Apple', [ROOD, BRUIN, GROEN]),
    ('kat', 'Kat', 'Cat', [ZWART]),
    ('eend', 'Eend', 'Duck', [ZWART, ORANJE]),
    ('slak', 'Slak', 'Snail', [BRUIN, GROEN]),
    ('sneeuwpop', 'Sneeuwpop', 'Snowman', [ZWART, BLAUW, ORANJE]),
    ('maan', 'Maan', 'Moon', [BLAUW]),
    ('kerk', 'Kerk', 'Church', [ZWART]),
    ('anker', 'Anker', 'Anchor', [BLAUW]),
    ('noot', 'Muzieknoot', 'Musical note', [ZWART]),
    ('vraagteken', 'Vraagteken', 'Question mark', [ZWART]),
    ('sneeuwvlok', 'Sneeuwvlok', 'Snowflake', [BLAUW]),
    ('paddenstoel', 'Paddenstoel', 'Toadstool', [ROOD, BRUIN, GROEN]),
    ('tent', 'Tent', 'Tent', [ORANJE, GROEN]),
    ('hoed', 'Hoed', 'Hat', [ZWART, ROOD]),
    ('kaars', 'Kaars', 'Candle', [ROOD, ORANJE, ZWART]),
    ('bel', 'Bel', 'Bell', [BRUIN]),
    ('vlinder', 'Vlinder', 'Butterfly', [BLAUW, ORANJE, ZWART]),
    ('schaar', 'Schaar', 'Scissors', [ZWART]),
    ('fiets', 'Fiets', 'Bicycle', [ZWART]),
    ('vis', 'Vis', 'Fish', [BLAUW]),
    ('glas', 'Glas', 'Glass', [ZWART, ROOD]),
    ('aardbei', 'Aardbei', 'Strawberry', [ROOD, GROEN]),
    ('kroon', 'Kroon', 'Crown', [ORANJE, ROOD]),
    ('peer', 'Peer', 'Pear', [GROEN, BRUIN]),
    ('bloempot', 'Bloempot', 'Flower pot', [ROOD, GROEN, BRUIN]),
    ('zonnebloem', 'Zonnebloem', 'Sunflower', [ORANJE, BRUIN, GROEN]),
    ('kerstboom', 'Kerstboom', 'Christmas tree', [GROEN, BRUIN, ROOD]),
    ('regenboog', 'Regenboog', 'Rainbow', [ROOD, ORANJE, BLAUW]),
    ('stad', 'Stad', 'City', [ZWART]),
    ('klok', 'Klok', 'Clock', [ZWART]),
    ('yinyang', 'Yin en yang', 'Yin and yang', [ZWART]),
    ('spiraal', 'Spiraal', 'Spiral', [ZWART]),
    ('uil', 'Uil', 'Owl', [BRUIN, ZWART, ORANJE]),
    ('schildpad', 'Schildpad', 'Turtle', [GROEN, BRUIN, ORANJE]),
    ('zeilboot', 'Zeilboot', 'Sailing boat', [ROOD, BRUIN, BLAUW]),
    ('giraf', 'Giraf', 'Giraffe', [ORANJE, BRUIN]),
    ('raket', 'Raket', 'Rocket', [ROOD, BLAUW, ORANJE]),
    ('molen', 'Molen', 'Windmill', [ZWART]),
    ('kasteel', 'Kasteel', 'Castle', [ZWART]),
    ('herfstblad', 'Herfstblad', 'Autumn leaf', [ORANJE, BRUIN]),
    ('pompoen', 'Pompoen', 'Pumpkin', [ORANJE, GROEN]),
    ('doolhof', 'Doolhof', 'Maze', [ZWART]),
    ('hond', 'Hond', 'Dog', [BRUIN]),
    ('trein', 'Trein', 'Train', [ZWART, ROOD, BLAUW]),
    ('tulpenveld', 'Tulpenveld', 'Tulip field', [ROOD, GROEN, BRUIN]),
    ('ster', 'Ster', 'Star', [ORANJE]),
    ('zon', 'Zon', 'Sun', [ORANJE]),
    ('olifant', 'Olifant', 'Elephant', [ZWART]),
    ('schaakstuk', 'Schaakstuk', 'Chess piece', [ZWART]),
    ('vogelhuis', 'Vogelhuisje', 'Birdhouse', [ROOD, BRUIN, GROEN]),
    ('lantaarn', 'Lantaarnpaal', 'Street lamp', [ZWART]),
    ('wolk', 'Onweer', 'Thunderstorm', [BLAUW, ZWART, ORANJE]),
    ('hartjes', 'Drie harten', 'Three hearts', [ROOD, ORANJE, BLAUW]),
    ('ruitjes', 'Weefsel', 'Weave', [ROOD, BLAUW]),
]

MAX_HERSTEL = 40


def los(oplosser, pad):
    """The full solver's outcome: (unique, difficulty, solution rows)."""
    r = subprocess.run([oplosser, '--full', '--limit', '120', pad], capture_output=True, text=True)
    uniek = 'exactly one solution' in r.stderr
    moeilijkheid = 0
    if 'Difficulty: ' in r.stderr:
        moeilijkheid = int(r.stderr.split('Difficulty: ')[1][0])
    rijen = [''.join('.' if c == 'X' else c for c in regel) for regel in r.stdout.split()]
    return uniek, moeilijkheid, rijen, r.stderr.strip()


def maak(oplosser, naam, plaatje, kleuren):
    """Writes the puzzle, mended until it has one solution; returns the difficulty or 0."""
    beeld = [list(r) for r in plaatje]
    letters = 'ABC'[:len(kleuren)]
    pad = os.path.join(HIER, naam + '.trfe')
    for herstel in range(MAX_HERSTEL + 1):
        rijen = [''.join(r) for r in beeld]
        assert len({len(r) for r in rijen}) == 1, naam + ': rows of unequal length'
        assert set(''.join(rijen)) <= set('.' + letters), naam + ': a colour without a palette entry'
        voorbeelden.schrijf(pad, rijen, kleuren)
        uniek, moeilijkheid, oplossing, melding = los(oplosser, pad)
        if uniek:
            if herstel:
                print('  %s: %d cells turned' % (naam, herstel))
            return moeilijkheid
        verschil = [(y, x) for y, r in enumerate(oplossing) for x, c in enumerate(r) if c != rijen[y][x]]
        if verschil:
            y, x = verschil[len(verschil) // 2]
            beeld[y][x] = oplossing[y][x]
            continue
        # The solution shown is the picture itself: turn over a cell that line logic leaves open.
        rg, kg = voorbeelden.lijnen(rijen)
        rooster = voorbeelden.los_op([voorbeelden.getallen(r) for r in rg], [voorbeelden.getallen(k) for k in kg], letters)
        open_ = [(y, x) for y, r in enumerate(rooster) for x, v in enumerate(r) if len(v) > 1]
        if not open_:
            print('  %s: %s' % (naam, melding))
            return 0
        y, x = open_[len(open_) // 2]
        anders = sorted(rooster[y][x] - {beeld[y][x]})
        beeld[y][x] = '.' if beeld[y][x] != '.' else anders[-1]
    print('  %s: still more than one solution' % naam)
    return 0


def main():
    oplosser = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HIER, '..', 'build', 'bin', 'tegelraadsel-solve')
    alleen = set(sys.argv[2:])
    werk = [(naam, nl, en, kleuren) for naam, nl, en, kleuren in LIJST if not alleen or naam in alleen]

    def een(stuk):
        naam, _, _, kleuren = stuk
        plaatje = plaatjes.KLEIN[naam] if naam in plaatjes.KLEIN else plaatjes.GROOT[naam]()
        return maak(oplosser, naam, plaatje, kleuren), plaatje

    # Four at a time: the machine is shared.
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        uitkomsten = list(pool.map(een, werk))
    regels = ['# file\tDutch title\tEnglish title\tdifficulty\tcolumns\trows']
    for (naam, nl, en, kleuren), (m, plaatje) in zip(werk, uitkomsten):
        if m == 0:
            os.remove(os.path.join(HIER, naam + '.trfe'))
            print(naam, 'left out')
            continue
        print('%-12s %2dx%-2d colours %d difficulty %d' % (naam, len(plaatje[0]), len(plaatje), len(kleuren), m))
        regels.append('\t'.join((naam + '.trfe', nl, en, str(m), str(len(plaatje[0])), str(len(plaatje)))))
    if not alleen:
        with open(os.path.join(HIER, 'titels.tsv'), 'w', encoding='utf-8') as f:
            f.write(''.join(r + '\n' for r in regels))


if __name__ == '__main__':
    main()
