#!/usr/bin/env python3
"""Makes the program's collection of puzzles from the pictures in plaatjes.py.

Each picture is written as a puzzle with its example, then solved by the full
solver (`tegelraadsel-solve --full`). Where the clues allow more than one
solution, the picture is mended one cell at a time (a cell in which the
solver's solution differs from the picture, or line logic leaves open, is
filled beside a stroke) until they allow only this one. The difficulty the solver gives is written to titels.tsv.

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
_bron = importlib.util.spec_from_file_location('voorbeelden', os.path.join(HIER, '..', 'examples', 'maak.py'))
voorbeelden = importlib.util.module_from_spec(_bron)
_bron.loader.exec_module(voorbeelden)
ZWART, ROOD, GROEN, BRUIN, BLAUW, ORANJE = (voorbeelden.ZWART, voorbeelden.ROOD, voorbeelden.GROEN,
                                            voorbeelden.BRUIN, voorbeelden.BLAUW, voorbeelden.ORANJE)

# name, Dutch title, English title, colours A, B, C
LIJST = [
    ('hart', 'Hart', 'Heart', [ROOD]),
    ('pijl', 'Pijl', 'Arrow', [ZWART]),
    ('beker', 'Beker', 'Mug', [BRUIN]),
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
    ('yinyang', 'Yin en yang', 'Yin and yang', [ZWART]),
    ('spiraal', 'Spiraal', 'Spiral', [ZWART]),
    ('uil', 'Uil', 'Owl', [BRUIN, ZWART, ORANJE]),
    ('schildpad', 'Schildpad', 'Turtle', [GROEN, BRUIN, ORANJE]),
    ('zeilboot', 'Zeilboot', 'Sailing boat', [ROOD, BRUIN, BLAUW]),
    ('giraf', 'Giraf', 'Giraffe', [ORANJE, BRUIN]),
    ('raket', 'Raket', 'Rocket', [ROOD, BLAUW, ORANJE]),
    ('kasteel', 'Kasteel', 'Castle', [ZWART]),
    ('herfstblad', 'Herfstblad', 'Autumn leaf', [ORANJE, BRUIN]),
    ('pompoen', 'Pompoen', 'Pumpkin', [ORANJE, GROEN]),
    ('doolhof', 'Doolhof', 'Maze', [ZWART]),
    ('hond', 'Hond', 'Dog', [BRUIN]),
    ('trein', 'Trein', 'Train', [ZWART, ROOD, BLAUW]),
    ('tulpenveld', 'Tulpenveld', 'Tulip field', [ROOD, GROEN, BRUIN]),
    ('ster', 'Ster', 'Star', [ORANJE]),
    ('olifant', 'Olifant', 'Elephant', [ZWART]),
    ('schaakstuk', 'Schaakstuk', 'Chess piece', [ZWART]),
    ('vogelhuis', 'Vogelhuisje', 'Birdhouse', [ROOD, BRUIN, GROEN]),
    ('lantaarn', 'Lantaarnpaal', 'Street lamp', [ZWART]),
    ('hartjes', 'Drie harten', 'Three hearts', [ROOD, ORANJE, BLAUW]),
    ('ringen', 'Ringen', 'Rings', [BLAUW, ZWART, ROOD]),
    ('trap', 'Trap', 'Staircase', [BRUIN]),
    ('bliksem', 'Bliksem', 'Lightning', [ORANJE]),
    ('tegelvloer', 'Tegelvloer', 'Tiled floor', [ZWART]),
    ('ijsje', 'IJsje', 'Ice cream', [BRUIN, ROOD, ORANJE]),
    ('ballon', 'Ballon', 'Balloon', [ROOD, ZWART]),
    ('hamer', 'Hamer', 'Hammer', [ZWART, BRUIN]),
    ('kikker', 'Kikker', 'Frog', [GROEN, ZWART]),
    ('muis', 'Muis', 'Mouse', [ZWART]),
    ('konijn', 'Konijn', 'Rabbit', [BRUIN]),
    ('auto', 'Auto', 'Car', [BLAUW]),
    ('stof', 'Gestreepte stof', 'Striped cloth', [BLAUW]),
    ('slagregen', 'Slagregen', 'Driving rain', [BLAUW]),
    ('schuinestrepen', 'Schuine strepen', 'Slanting stripes', [ZWART]),
    ('roltrap', 'Roltrap', 'Escalator', [ZWART]),
    ('bakstenen', 'Bakstenen muur', 'Brick wall', [ROOD]),
    ('parket', 'Parket', 'Parquet', [BRUIN]),
    ('visgraat', 'Visgraat', 'Herringbone', [BRUIN]),
    ('vlechtwerk', 'Vlechtwerk', 'Wickerwork', [BRUIN, ORANJE]),
    ('dambord', 'Dambord', 'Draughtboard', [ZWART]),
    ('glijbaan', 'Glijbaan', 'Slide', [BLAUW, ROOD, GROEN]),
    ('bouwkraan', 'Bouwkraan', 'Tower crane', [ORANJE, BRUIN]),
    ('telescoop', 'Telescoop', 'Telescope', [BLAUW, BRUIN]),
    ('dinosaurus', 'Dinosaurus', 'Dinosaur', [GROEN, BRUIN]),
    ('zebra', 'Zebra', 'Zebra', [ZWART, BRUIN, GROEN]),
    ('regenbui', 'Regenbui', 'Rain shower', [ROOD, BLAUW, ZWART]),
    ('huisinderegen', 'Huis in de regen', 'House in the rain', [BRUIN, BLAUW, GROEN]),
    ('strandlaken', 'Strandlaken', 'Beach towel', [ORANJE, BLAUW]),
    ('schaakbord', 'Schaakbord op tafel', 'Chessboard on a table', [ZWART, BRUIN]),
    ('picknick', 'Picknick', 'Picnic', [ROOD, BRUIN, GROEN]),
    ('vlieger', 'Vlieger', 'Kite', [ROOD, ORANJE, ZWART]),
    ('bezem', 'Bezem', 'Broom', [ORANJE, BRUIN]),
    ('toverstaf', 'Toverstaf', 'Magic wand', [ORANJE, ZWART]),
    ('zwaard', 'Zwaard', 'Sword', [BLAUW, ORANJE, BRUIN]),
    ('skipiste', 'Skipiste', 'Ski slope', [BRUIN, BLAUW, GROEN]),
    ('windmolen', 'Windmolen', 'Windmill', [BRUIN, GROEN, ROOD]),
    ('vallendester', 'Vallende ster', 'Shooting star', [ORANJE, BLAUW]),
    ('potlood', 'Potlood', 'Pencil', [ORANJE, ROOD, ZWART]),
    ('flamingo', 'Flamingo', 'Flamingo', [ORANJE, ZWART, GROEN]),
    ('tijger', 'Tijger', 'Tiger', [ORANJE, ZWART, GROEN]),
    ('tuibrug', 'Tuibrug', 'Cable-stayed bridge', [ZWART, BLAUW, ROOD]),
    ('hert', 'Hert', 'Deer', [BRUIN, ZWART, GROEN]),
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


def naast(rijen, y, x):
    """The colours of the four cells beside one."""
    uit = set()
    for dy, dx in ((-1, 0), (1, 0), (0, -1), (0, 1)):
        if 0 <= y + dy < len(rijen) and 0 <= x + dx < len(rijen[0]) and rijen[y + dy][x + dx] != '.':
            uit.add(rijen[y + dy][x + dx])
    return uit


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
                print('  %s: %d cells filled' % (naam, herstel))
            return moeilijkheid
        if 'more than one solution' not in melding:
            print('  %s: %s' % (naam, melding))
            return 0
        # Thickening a stroke rather than breaking it: a white cell of the
        # picture is filled, with a colour beside it, where that tells the two
        # solutions apart or line logic leaves it open.
        verschil = [(y, x) for y, r in enumerate(oplossing) for x, c in enumerate(r) if c != rijen[y][x]]
        keuzes = [(y, x, oplossing[y][x]) for y, x in verschil if rijen[y][x] == '.']
        if not verschil:
            rg, kg = voorbeelden.lijnen(rijen)
            rooster = voorbeelden.los_op([voorbeelden.getallen(r) for r in rg],
                                         [voorbeelden.getallen(k) for k in kg], letters)
            keuzes = [(y, x, c) for y, x in ((y, x) for y in range(len(rijen)) for x in range(len(rijen[0])))
                      if rijen[y][x] == '.' and len(rooster[y][x]) > 1
                      for c in sorted(naast(rijen, y, x) & rooster[y][x])[:1]]
        if not keuzes:
            print('  %s: nothing left to mend' % naam)
            return 0
        y, x, c = keuzes[len(keuzes) // 2]
        beeld[y][x] = c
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
