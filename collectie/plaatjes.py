"""The pictures of the collection, drawn as rows of '.' (white) and 'A', 'B', 'C' (colours)."""

import math

# Small pictures, drawn cell by cell.
KLEIN = {
    'hart': [
        '.AA.AA.',
        'AAAAAAA',
        'AAAAAAA',
        '.AAAAA.',
        '..AAA..',
        '...A...',
    ],
    'pijl': [
        '..A..',
        '.AAA.',
        'AAAAA',
        '..A..',
        '..A..',
    ],
    'beker': [
        'AAAAA...',
        'A...AAA.',
        'A...A.A.',
        'A...A.A.',
        'A...AAA.',
        'AAAAA...',
        '.......A',
        'AAAAAAA.',
    ],
    'paraplu': [
        '....AAA....',
        '..AAAAAAA..',
        '.AAAAAAAAA.',
        'AAAAAAAAAAA',
        'A..A.A.A..A',
        '.....A.....',
        '.....A.....',
        '.....A.....',
        '...A.A.....',
        '....A......',
    ],
    'kersen': [
        '.......BB..',
        '......BB...',
        '.....B.B...',
        '....B...B..',
        '...B....B..',
        '..B.....B..',
        '.AAA...AAA.',
        'AAAAA.AAAAA',
        'AAAAA.AAAAA',
        '.AAA...AAA.',
    ],
    'appel': [
        '.....B.....',
        '.....B.CC..',
        '..AAABAAC..',
        '.AAAAAAAAA.',
        'AAAAAAAAAAA',
        'AAAAAAAAAAA',
        'AAAAAAAAAAA',
        '.AAAAAAAAA.',
        '.AAAAAAAAA.',
        '..AAA.AAA..',
    ],
    'kat': [
        'A...A.....',
        'AA.AA.....',
        'AAAAA.....',
        'A.A.A.....',
        'AAAAA....A',
        '.AAA....A.',
        '.AAAA...A.',
        'AAAAAA..A.',
        'AAAAAAAA..',
        'AA.AA.A...',
    ],
    'eend': [
        '...AAA......',
        '..AA.A......',
        'BBAAAA......',
        '...AAA......',
        '....A.......',
        '...AAA....AA',
        '..AAAAAAAAA.',
        '..AAAAAAAAA.',
        '...AAAAAAA..',
        '.....B..B...',
        '....BB.BB...',
    ],
    'slak': [
        '............',
        '...AAAAA....',
        '..A.....A...',
        '.A..AAA..A..',
        '.A.A...A.A..',
        '.A.A.A.A.A.B',
        '.A..AA.A.A.B',
        '..A...A..A.B',
        '...AAAA.A.BB',
        'BBBBBBBBBBBB',
    ],
    'sneeuwpop': [
        '...AAAA...',
        '...AAAA...',
        '..AAAAAA..',
        '...BBBB...',
        '..BB.B.B..',
        '..BBBBBB..',
        '...BCBB...',
        'A.BBBBBBB.',
        '.ABBBCBBBA',
        '.BBBBBBBB.',
        'BBBBBBBBBB',
        'BBBBBCBBBB',
        'BBBBBBBBBB',
        '.BBBBBBBB.',
    ],
    'maan': [
        '...AAA....',
        '..AA......',
        '.AA.......',
        'AAA.......',
        'AAA.......',
        'AAA......A',
        'AAAA....AA',
        '.AAAA..AA.',
        '..AAAAAAA.',
        '....AAA...',
    ],
    'kerk': [
        '.....A.....',
        '....AAA....',
        '.....A.....',
        '....AAA....',
        '...AAAAA...',
        '...A.A.A...',
        '...AAAAA...',
        '..AAAAAAA..',
        '.AAAAAAAAA.',
        'AAA.AAA.AAA',
        'AAAAA.AAAAA',
        'AAAA...AAAA',
        'AAAA...AAAA',
    ],
    'anker': [
        '....AAA....',
        '....A.A....',
        '....AAA....',
        '.....A.....',
        '..AAAAAAA..',
        '.....A.....',
        '.....A.....',
        'A....A....A',
        'AA...A...AA',
        '.AA..A..AA.',
        '..AAAAAAA..',
        '....AAA....',
    ],
    'noot': [
        '....AAAAAA',
        '....AAAAAA',
        '....A....A',
        '....A....A',
        '....A....A',
        '....A....A',
        '..AAA..AAA',
        '.AAAA.AAAA',
        '.AAAA.AAAA',
        '..AA...AA.',
    ],
    'vraagteken': [
        '..AAAA..',
        '.AA..AA.',
        '.AA..AA.',
        '.....AA.',
        '....AA..',
        '...AA...',
        '...AA...',
        '........',
        '...AA...',
        '...AA...',
    ],
    'sneeuwvlok': [
        '....A.A.A....',
        '.....AAA.....',
        '.A....A....A.',
        'AA.A..A..A.AA',
        '...AA.A.AA...',
        '.....AAA.....',
        'AAAAAA.AAAAAA',
        '.....AAA.....',
        '...AA.A.AA...',
        'AA.A..A..A.AA',
        '.A....A....A.',
        '.....AAA.....',
        '....A.A.A....',
    ],
    'paddenstoel': [
        '....AAAAA....',
        '..AAA.AAAAA..',
        '.AA...AAA.AA.',
        'AAAA.AAA...AA',
        'AAAAAAAAA.AAA',
        'A..AAAAAAAA.A',
        '...BBBBBBB...',
        '....BB.BB....',
        '....BBBBB....',
        '....BBBBB....',
        '...BBBBBBB...',
        'CCCCCCCCCCCCC',
    ],
    'tent': [
        '......A......',
        '.....AAA.....',
        '....AAAAA....',
        '....AA.AA....',
        '...AA...AA...',
        '..AAA.A.AAA..',
        '..AA..A..AA..',
        '.AA..AAA..AA.',
        'AAA.AAAAA.AAA',
        'BBBBBBBBBBBBB',
    ],
    'hoed': [
        '...AAAAAA...',
        '...AAAAAA...',
        '...AAAAAA...',
        '...AAAAAA...',
        '...BBBBBB...',
        '..AAAAAAAA..',
        'AAAAAAAAAAAA',
        '.AAAAAAAAAA.',
    ],
    'kaars': [
        '....B....',
        '...BCB...',
        '...BCB...',
        '....A....',
        '...AAA...',
        '...AAA...',
        '...AAA...',
        '...AAA...',
        '...AAA...',
        '..AAAAA..',
        'AAAAAAAAA',
        '.AAAAAAA.',
    ],
    'bel': [
        '.....A.....',
        '....AAA....',
        '...AAAAA...',
        '..AAA.AAA..',
        '..AA.AAAA..',
        '..AA.AAAA..',
        '..AAAAAAA..',
        '.AAAAAAAAA.',
        'AAAAAAAAAAA',
        '.....A.....',
    ],
    'vlinder': [
        'AA.......AA',
        'ABA..C..ABA',
        'ABBA.C.ABBA',
        'AABBACABBAA',
        '.AAAACAAAA.',
        '..AAACAAA..',
        '.ABBACABBA.',
        '.AABACABAA.',
        '..AA.C.AA..',
    ],
    'fiets': [
        '...........AA.',
        '..AAA.....A...',
        '....A.AAAAA...',
        '.....AA..AA...',
        '.AAAAA.A.A.AA.',
        'A...A.A..AA..A',
        'A..A.A.A.A.A.A',
        'A...A....A...A',
        '.AAA......AAA.',
    ],
    'vis': [
        '.....AAA.......',
        '....AAAAA....A.',
        '..AAAAAAAAA.AA.',
        '.AA.AAAAAAAAAA.',
        'AAAAAAAAAAAAAA.',
        '.AAAAAAAAAAAAA.',
        '..AAAAAAAAA.AA.',
        '....AAAAA....A.',
        '.....AA........',
    ],
    'glas': [
        'AAAAAAAAA',
        'A.......A',
        'ABBBBBBBA',
        'ABBBBBBBA',
        '.ABBBBBA.',
        '..ABBBA..',
        '...AAA...',
        '....A....',
        '....A....',
        '..AAAAA..',
    ],
    'aardbei': [
        '...B.B.B...',
        '....BBB....',
        '..AAABAAA..',
        '.AAAAAAAAA.',
        '.AA.AAA.AA.',
        '.AAAAAAAAA.',
        '..AAA.AAA..',
        '..AAAAAAA..',
        '...A.AAA...',
        '....AAA....',
        '.....A.....',
    ],
    'kroon': [
        'A....A....A',
        'AA..AAA..AA',
        'AAA.AAA.AAA',
        'AAAAAAAAAAA',
        'AABAAAAABAA',
        'AAAAAAAAAAA',
        'AAAAAAAAAAA',
    ],
    'peer': [
        '....B...',
        '....B...',
        '...AAA..',
        '...AAA..',
        '..AAAAA.',
        '..AAAAA.',
        '.AAAAAAA',
        'AAAAAAAA',
        'AAAAAAAA',
        '.AAAAAA.',
    ],
    'bloempot': [
        '.....A.....',
        '...AAAAA...',
        '..AA.B.AA..',
        '...AAAAA...',
        '.....B.....',
        '..B..B..B..',
        '...B.B.B...',
        '....BBB....',
        '.CCCCCCCCC.',
        '..CCCCCCC..',
        '..CCCCCCC..',
        '...CCCCC...',
    ],
    'ijsje': [
        '...BBB...',
        '..BBBBB..',
        '.BBBCBBB.',
        '.BCBBBBB.',
        '.BBBBBCB.',
        '.AAAAAAA.',
        '..AAAAA..',
        '..AA.AA..',
        '...AAA...',
        '...AAA...',
        '....A....',
    ],
    'ballon': [
        '..AAAA..',
        '.AAAAAA.',
        'AA.AAAAA',
        'A.AAAAAA',
        'AAAAAAAA',
        '.AAAAAA.',
        '..AAAA..',
        '...AA...',
        '....B...',
        '...B....',
        '....B...',
        '.....B..',
    ],
    'hamer': [
        '.AAAAAAA..',
        'AAAAAAAAA.',
        'AAAAAAAA.A',
        '....BB....',
        '....BB....',
        '....BB....',
        '....BB....',
        '....BB....',
        '...BBBB...',
        '...BBBB...',
    ],
    'kikker': [
        '.AA....AA.',
        'A.BA..A.BA',
        'AAAAAAAAAA',
        'A........A',
        '.AAAAAAAA.',
        '..AAAAAA..',
        '.AAA..AAA.',
        'AA.A..A.AA',
    ],
    'muis': [
        '.AA.........',
        'AAAA........',
        'AA.AAAAA....',
        '.AAAAAAAA...',
        'AAAAAAAAAA..',
        '.AAAAAAAAA..',
        '...A...A.AA.',
        '..........A.',
        '.........A..',
    ],
    'konijn': [
        '.A..A.....',
        '.A..A.....',
        '.AA.A.....',
        '..AAA.....',
        '.AAAAA....',
        '.A.AAA....',
        'AAAAAA....',
        '..AAAAAAA.',
        '.AAAAAAAAA',
        '.AAAAAAAAA',
        '..AAAAAAAA',
        '.AA....AA.',
    ],
    'auto': [
        '....AAAAA.....',
        '...A..A..A....',
        '..A...A...A...',
        'AAAAAAAAAAAAAA',
        'AAAAAAAAAAAAA.',
        'AA.AAAAAAA.AAA',
        '.A.A.....A.A..',
        '..A.......A...',
    ],
}


class Doek:
    """A grid to draw shapes on; `rijen()` gives the picture."""

    def __init__(self, breedte, hoogte):
        self.b, self.h = breedte, hoogte
        self.g = [['.'] * breedte for _ in range(hoogte)]

    def zet(self, x, y, c='A'):
        if 0 <= x < self.b and 0 <= y < self.h:
            self.g[y][x] = c

    def rechthoek(self, x0, y0, x1, y1, c='A'):
        for y in range(y0, y1):
            for x in range(x0, x1):
                self.zet(x, y, c)

    def schijf(self, cx, cy, r, c='A'):
        for y in range(self.h):
            for x in range(self.b):
                if math.hypot(x - cx, y - cy) <= r:
                    self.zet(x, y, c)

    def ring(self, cx, cy, r0, r1, c='A'):
        for y in range(self.h):
            for x in range(self.b):
                if r0 <= math.hypot(x - cx, y - cy) <= r1:
                    self.zet(x, y, c)

    def lijn(self, x0, y0, x1, y1, c='A', dik=0):
        n = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(n + 1):
            x = round(x0 + (x1 - x0) * i / n)
            y = round(y0 + (y1 - y0) * i / n)
            for dx in range(-dik, dik + 1):
                for dy in range(-dik, dik + 1):
                    self.zet(x + dx, y + dy, c)

    def driehoek(self, top_x, top_y, voet_y, helling, c='A'):
        for y in range(top_y, voet_y):
            w = (y - top_y) * helling
            for x in range(round(top_x - w), round(top_x + w) + 1):
                self.zet(x, y, c)

    def patroon(self, kleur_van):
        """Every cell for which kleur_van(x, y) gives a colour gets it."""
        for y in range(self.h):
            for x in range(self.b):
                c = kleur_van(x, y)
                if c:
                    self.zet(x, y, c)

    def band(self, x0, y0, n, dx, breed, c='A'):
        """A slanting band n rows high, breed cells wide, moving dx cells a row."""
        for i in range(n):
            x = x0 + dx * i
            self.rechthoek(x, y0 + i, x + breed, y0 + i + 1, c)

    def ruiten(self, x0, y0, w, h, c='A'):
        """Tiles of two by two in a chequer over w x h cells, the first one filled."""
        self.patroon(lambda x, y: x0 <= x < x0 + w and y0 <= y < y0 + h and
                     ((x - x0) // 2 + (y - y0) // 2) % 2 == 0 and c)

    def ster(self, cx, cy, r, kern, c='A'):
        """A five-pointed star, a point upwards, its middle a disc of radius kern."""
        for y in range(self.h):
            for x in range(self.b):
                a = math.atan2(y - cy, x - cx)
                punt = r * (0.5 + 0.5 * math.cos(5 * (a + math.pi / 2))) ** 1.5
                if math.hypot(x - cx, y - cy) <= max(punt + kern, kern):
                    self.zet(x, y, c)

    def rijen(self):
        return [''.join(r) for r in self.g]


def zonnebloem():
    d = Doek(25, 30)
    for a in range(12):
        h = a * math.pi / 6
        d.schijf(12 + 7 * math.cos(h), 9 + 7 * math.sin(h), 2.6, 'A')
    d.schijf(12, 9, 5, 'B')
    d.rechthoek(11, 15, 13, 30, 'C')
    d.rechthoek(13, 20, 18, 22, 'C')
    d.rechthoek(15, 19, 17, 20, 'C')
    d.rechthoek(6, 24, 11, 26, 'C')
    d.rechthoek(7, 26, 9, 27, 'C')
    return d.rijen()


def kerstboom():
    d = Doek(25, 30)
    d.driehoek(12, 2, 10, 0.9, 'A')
    d.driehoek(12, 7, 17, 1.0, 'A')
    d.driehoek(12, 13, 25, 1.0, 'A')
    d.rechthoek(10, 25, 15, 30, 'B')
    for x, y in ((12, 1), (11, 2), (13, 2), (12, 3), (9, 11), (15, 14), (7, 20), (17, 22), (12, 18), (4, 24), (20, 24)):
        d.zet(x, y, 'C')
    return d.rijen()


def regenboog():
    d = Doek(40, 22)
    for r0, c in ((16, 'A'), (13, 'B'), (10, 'C')):
        d.ring(20, 21, r0 - 3 + 0.5, r0 + 0.5, c)
    d.schijf(6, 19, 3, 'C')
    d.schijf(9, 18, 3.5, 'C')
    d.schijf(33, 19, 3, 'C')
    return d.rijen()


def skyline():
    d = Doek(50, 30)
    torens = [(0, 4, 14), (4, 9, 20), (9, 12, 10), (12, 18, 24), (18, 21, 8), (21, 26, 27), (27, 31, 16),
              (31, 38, 12), (38, 41, 22), (41, 46, 18), (46, 50, 11)]
    for x0, x1, hoog in torens:
        d.rechthoek(x0, 30 - hoog, x1, 30)
        for y in range(30 - hoog + 2, 28, 3):
            for x in range(x0 + 1, x1 - 1, 2):
                d.zet(x, y, '.')
    d.lijn(23, 0, 23, 2)
    d.schijf(42, 4, 2.5)
    return d.rijen()




def yinyang():
    d = Doek(31, 31)
    c, r = 15, 14.6
    for y in range(31):
        for x in range(31):
            a = math.hypot(x - c, y - c)
            if a > r:
                continue
            boven = math.hypot(x - c, y - (c - r / 2)) <= r / 2
            onder = math.hypot(x - c, y - (c + r / 2)) <= r / 2
            zwart = (x >= c and not boven) or onder
            if math.hypot(x - c, y - (c - r / 2)) <= 2.2:
                zwart = True
            if math.hypot(x - c, y - (c + r / 2)) <= 2.2:
                zwart = False
            if zwart or a > r - 1.2:
                d.zet(x, y)
    return d.rijen()


def spiraal():
    d = Doek(50, 50)
    x0, y0, x1, y1 = 0, 0, 49, 49
    stap = 0
    while x0 <= x1 and y0 <= y1:
        d.lijn(x0, y0, x1, y0)
        d.lijn(x1, y0, x1, y1)
        d.lijn(x1, y1, x0 + 2 if stap else x0, y1)
        d.lijn(x0 + 2, y1, x0 + 2, y0 + 4)
        x0, y0, x1, y1 = x0 + 2, y0 + 4, x1 - 4, y1 - 4
        x0 += 2
        stap += 1
    return d.rijen()


def uil():
    d = Doek(20, 24)
    d.schijf(9.5, 13, 8.5, 'A')
    d.rechthoek(3, 2, 17, 8, 'A')
    d.zet(2, 1), d.zet(3, 1), d.zet(16, 1), d.zet(17, 1), d.zet(2, 0), d.zet(17, 0)
    d.ring(6, 7, 1.2, 3.1, 'B')
    d.ring(13, 7, 1.2, 3.1, 'B')
    d.schijf(6, 7, 0.5, 'A'), d.schijf(13, 7, 0.5, 'A')
    d.driehoek(9.5, 9, 13, 0.5, 'C')
    for y in (15, 18):
        for x in range(5, 15, 3):
            d.zet(x, y, 'B'), d.zet(x + 1, y + 1, 'B')
    d.rechthoek(5, 22, 8, 24, 'C')
    d.rechthoek(12, 22, 15, 24, 'C')
    return d.rijen()


def schildpad():
    d = Doek(30, 20)
    d.schijf(14, 11, 8, 'A')
    d.rechthoek(0, 12, 30, 20, '.')
    for x, y in ((10, 6), (18, 6), (14, 4), (8, 10), (20, 10), (14, 9)):
        d.schijf(x, y, 1.5, 'B')
    d.schijf(25, 9, 2.5, 'C')
    d.zet(26, 8, '.')
    d.rechthoek(7, 12, 10, 16, 'C')
    d.rechthoek(18, 12, 21, 16, 'C')
    d.lijn(5, 11, 2, 13, 'C')
    d.rechthoek(5, 11, 24, 13, 'A')
    return d.rijen()


def zeilboot():
    d = Doek(30, 30)
    d.driehoek(15, 2, 20, 0.7, 'A')
    d.rechthoek(14, 2, 16, 22, 'B')
    for y in range(21, 25):
        w = 14 - (y - 21)
        d.rechthoek(15 - w, y, 15 + w, y + 1, 'B')
    for y in range(26, 30, 2):
        for x in range(30):
            if (x + y) % 6 < 4:
                d.zet(x, y, 'C')
    d.schijf(4, 4, 3, 'A')
    return d.rijen()


def giraf():
    d = Doek(26, 36)
    d.rechthoek(4, 18, 20, 26, 'A')
    d.rechthoek(15, 4, 19, 18, 'A')
    d.rechthoek(15, 2, 24, 6, 'A')
    d.zet(16, 0), d.zet(16, 1), d.zet(18, 0), d.zet(18, 1)
    d.zet(21, 3, '.')
    for x0 in (4, 7, 15, 18):
        d.rechthoek(x0, 26, x0 + 2, 35, 'A')
    d.rechthoek(0, 35, 26, 36, 'B')
    d.lijn(4, 18, 1, 25)
    for x, y in ((6, 20), (10, 22), (13, 19), (17, 23), (16, 9), (17, 14), (8, 24), (12, 25)):
        d.schijf(x, y, 0.8, 'B')
    return d.rijen()


def raket():
    d = Doek(20, 40)
    d.driehoek(9.5, 0, 8, 0.6, 'A')
    d.rechthoek(5, 8, 15, 30, 'B')
    d.schijf(9.5, 13, 2.2, 'A')
    d.schijf(9.5, 13, 1, '.')
    for y in range(22, 32):
        w = (y - 22) // 2
        d.rechthoek(5 - w, y, 5, y + 1, 'A')
        d.rechthoek(15, y, 15 + w, y + 1, 'A')
    for y in range(30, 40):
        w = max(0, 4 - (y - 30) // 2)
        d.rechthoek(round(9.5 - w), y, round(9.5 + w), y + 1, 'C')
    return d.rijen()




def kasteel():
    d = Doek(40, 30)
    d.rechthoek(4, 12, 36, 30)
    for x in range(4, 36, 4):
        d.rechthoek(x, 10, x + 2, 12)
    for x0 in (0, 30):
        d.rechthoek(x0, 4, x0 + 10, 30)
        for x in range(x0, x0 + 10, 3):
            d.rechthoek(x, 2, x + 2, 4)
        d.rechthoek(x0 + 4, 9, x0 + 6, 13, '.')
    d.rechthoek(16, 20, 24, 30, '.')
    d.schijf(19.5, 20, 4, '.')
    d.rechthoek(19, 0, 20, 10)
    d.rechthoek(20, 0, 25, 3)
    d.rechthoek(13, 14, 15, 17, '.')
    d.rechthoek(25, 14, 27, 17, '.')
    return d.rijen()


def herfstblad():
    d = Doek(30, 30)
    for y in range(30):
        for x in range(30):
            u, v = (x - 15) / 12, (y - 13) / 12
            if u * u + v * v * 0.8 <= 1 - 0.35 * abs(math.sin(3 * math.atan2(v, u))):
                d.zet(x, y, 'A')
    d.lijn(15, 4, 15, 29, 'B')
    for i in range(3):
        d.lijn(15, 9 + 5 * i, 8 - i, 5 + 5 * i, 'B')
        d.lijn(15, 9 + 5 * i, 22 + i, 5 + 5 * i, 'B')
    return d.rijen()


def pompoen():
    d = Doek(28, 22)
    for cx in (7, 12, 16, 21):
        for y in range(22):
            for x in range(28):
                if ((x - cx) / 6.5) ** 2 + ((y - 13) / 8.5) ** 2 <= 1:
                    d.zet(x, y, 'A')
    d.rechthoek(13, 1, 16, 5, 'B')
    d.lijn(16, 2, 20, 0, 'B')
    d.driehoek(8, 8, 12, 0.8, '.')
    d.driehoek(20, 8, 12, 0.8, '.')
    for x in range(7, 22):
        if x % 3:
            d.zet(x, 16, '.')
            d.zet(x, 17, '.')
    return d.rijen()


def doolhof():
    # A maze of fixed walls, cut by a fixed walk so that it is the same every run.
    n = 21
    d = Doek(2 * n + 1, 2 * n + 1)
    d.rechthoek(0, 0, 2 * n + 1, 2 * n + 1)
    gezien = set()
    toestand = 12345
    stapel = [(0, 0)]
    gezien.add((0, 0))
    d.zet(1, 1, '.')
    while stapel:
        x, y = stapel[-1]
        buren = [(x + dx, y + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))
                 if 0 <= x + dx < n and 0 <= y + dy < n and (x + dx, y + dy) not in gezien]
        if not buren:
            stapel.pop()
            continue
        toestand = (toestand * 1103515245 + 12345) % 2 ** 31
        nx, ny = buren[(toestand >> 16) % len(buren)]
        d.zet(x + nx + 1, y + ny + 1, '.')
        d.zet(2 * nx + 1, 2 * ny + 1, '.')
        gezien.add((nx, ny))
        stapel.append((nx, ny))
    d.zet(0, 1, '.')
    d.zet(2 * n, 2 * n - 1, '.')
    return d.rijen()


def hond():
    d = Doek(30, 24)
    d.rechthoek(6, 8, 24, 16)
    d.rechthoek(20, 2, 28, 9)
    d.rechthoek(18, 3, 21, 12)
    d.rechthoek(27, 6, 30, 9)
    d.zet(24, 4, '.')
    d.lijn(19, 2, 17, 10, dik=0)
    for x0 in (6, 10, 18, 22):
        d.rechthoek(x0, 16, x0 + 2, 23)
        d.rechthoek(x0, 22, x0 + 3, 24)
    d.rechthoek(3, 3, 5, 8)
    d.rechthoek(3, 8, 6, 9)
    return d.rijen()


def trein():
    d = Doek(45, 20)
    d.rechthoek(2, 6, 16, 15)
    d.rechthoek(10, 1, 13, 6)
    d.rechthoek(9, 0, 14, 1)
    d.rechthoek(3, 3, 8, 6)
    d.rechthoek(4, 7, 7, 10, '.')
    for x0 in (18, 32):
        d.rechthoek(x0, 6, x0 + 12, 15, 'B')
        d.rechthoek(x0 + 2, 8, x0 + 5, 11, '.')
        d.rechthoek(x0 + 7, 8, x0 + 10, 11, '.')
    d.rechthoek(16, 12, 18, 13)
    d.rechthoek(30, 12, 32, 13)
    for cx in (5, 13, 21, 27, 35, 41):
        d.schijf(cx, 16, 2.3, 'C')
    d.rechthoek(0, 19, 45, 20)
    return d.rijen()


def tulpenveld():
    d = Doek(45, 30)
    for i, cx in enumerate(range(4, 45, 8)):
        top = 6 + (i * 5) % 9
        d.rechthoek(cx - 2, top, cx + 3, top + 4, 'A')
        d.zet(cx - 2, top - 1, 'A'), d.zet(cx, top - 1, 'A'), d.zet(cx + 2, top - 1, 'A')
        d.rechthoek(cx, top + 4, cx + 1, 26, 'B')
        d.rechthoek(cx - 2, top + 10 + i % 3, cx, top + 11 + i % 3, 'B')
    d.rechthoek(0, 26, 45, 30, 'C')
    d.schijf(40, 2, 2.5, 'A')
    return d.rijen()


def ster():
    d = Doek(21, 20)
    punten = []
    for i in range(10):
        h = -math.pi / 2 + i * math.pi / 5
        r = 10 if i % 2 == 0 else 4
        punten.append((10 + r * math.cos(h), 10.5 + r * math.sin(h)))
    for y in range(20):
        for x in range(21):
            binnen = False
            j = len(punten) - 1
            for i in range(len(punten)):
                xi, yi = punten[i]
                xj, yj = punten[j]
                if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                    binnen = not binnen
                j = i
            if binnen:
                d.zet(x, y)
    return d.rijen()




def olifant():
    d = Doek(40, 30)
    for y in range(30):
        for x in range(40):
            if ((x - 17) / 13) ** 2 + ((y - 13) / 9) ** 2 <= 1:
                d.zet(x, y)
    d.schijf(30, 9, 6.5)
    d.schijf(26, 10, 4.5, '.')
    d.ring(26, 10, 3.5, 4.5)
    d.rechthoek(34, 12, 37, 26)
    d.rechthoek(36, 24, 39, 26)
    d.zet(31, 6, '.')
    for x0 in (6, 12, 20, 26):
        d.rechthoek(x0, 19, x0 + 4, 29)
    d.rechthoek(0, 29, 40, 30)
    d.lijn(4, 11, 1, 17)
    return d.rijen()


def schaakstuk():
    d = Doek(16, 24)
    d.schijf(7.5, 3, 2.5)
    d.rechthoek(5, 6, 11, 8)
    for y in range(8, 18):
        w = 2 + (y - 8) // 4
        d.rechthoek(8 - w, y, 8 + w, y + 1)
    d.rechthoek(3, 18, 13, 20)
    d.rechthoek(1, 20, 15, 24)
    d.rechthoek(3, 21, 13, 22, '.')
    return d.rijen()


def vogelhuis():
    d = Doek(24, 30)
    d.driehoek(11.5, 0, 9, 1.3, 'A')
    d.rechthoek(4, 9, 20, 24, 'B')
    d.schijf(11.5, 14, 2.5, '.')
    d.rechthoek(11, 18, 13, 19, 'A')
    d.rechthoek(15, 19, 21, 20, 'A')
    d.rechthoek(11, 24, 13, 30, 'C')
    d.rechthoek(13, 26, 18, 27, 'C')
    d.rechthoek(16, 25, 17, 26, 'C')
    return d.rijen()


def lantaarn():
    d = Doek(15, 40)
    d.rechthoek(6, 10, 9, 38)
    d.rechthoek(3, 38, 12, 40)
    d.driehoek(7, 0, 3, 1.5)
    d.rechthoek(3, 3, 12, 10)
    d.rechthoek(4, 4, 11, 9, '.')
    d.rechthoek(6, 5, 9, 8)
    d.rechthoek(9, 15, 14, 16)
    d.rechthoek(11, 16, 14, 19)
    return d.rijen()




def hartjes():
    # Three hearts of three colours in a row, small and tight: colours keep them apart.
    h = KLEIN['hart']
    rijen = []
    for r in h:
        rijen.append(r + '.' + r.replace('A', 'B') + '.' + r.replace('A', 'C'))
    return rijen




def ringen():
    d = Doek(40, 22)
    for i, (cx, cy) in enumerate(((7, 7), (20, 7), (33, 7), (13, 14), (27, 14))):
        d.ring(cx, cy, 4.6, 6.2, 'ABC'[i % 3])
    return d.rijen()


def trap():
    d = Doek(25, 25)
    x, y = 0, 0
    while x < 25 and y < 25:
        d.rechthoek(x, y, x + 3, y + 1)
        x, y = x + 2, y + 1
    return d.rijen()


def bliksem():
    d = Doek(20, 30)
    d.lijn(14, 0, 6, 13, dik=1)
    d.lijn(6, 13, 13, 13, dik=1)
    d.lijn(13, 13, 4, 29, dik=1)
    return d.rijen()


def tegels(maat, x0, y0):
    """Tiles of two by two in a chequer, the tile at (x0, y0) lifted: only that
    tile tells the two ways of laying them apart."""
    d = Doek(maat, maat)
    d.ruiten(0, 0, maat, maat, 'A')
    d.rechthoek(x0, y0, x0 + 2, y0 + 2, '.')
    return d.rijen()


def strepen(breedte, periode, dik):
    """Slanting stripes: `dik` filled cells in every `periode` along the diagonals."""
    d = Doek(breedte, breedte)
    d.patroon(lambda x, y: (x + y) % periode < dik and 'A')
    return d.rijen()


def roltrap():
    d = Doek(25, 25)
    for i in range(25):
        d.rechthoek(i, i, i + 3, i + 1)
    d.rechthoek(0, 22, 25, 25)
    return d.rijen()


def bakstenen():
    d = Doek(30, 20)
    d.patroon(lambda x, y: y % 3 != 2 and (x + (y // 3 % 2) * 3) % 6 != 5 and 'A')
    return d.rijen()


def parket():
    d = Doek(24, 24)

    def plank(x, y):
        liggend = (x // 4 + y // 4) % 2 == 0
        return (y % 4 if liggend else x % 4) != 3 and 'A'
    d.patroon(plank)
    return d.rijen()


def visgraat():
    d = Doek(30, 30)
    d.patroon(lambda x, y: (x + 2 * (y // 2)) % 8 < 3 and 'A')
    return d.rijen()


def vlechtwerk():
    d = Doek(20, 20)

    def draad(x, y):
        if (x // 2) % 2 == 0 and y % 4 != 3:
            return 'A'
        return (y // 2) % 2 == 0 and x % 4 != 3 and 'B'
    d.patroon(draad)
    return d.rijen()



# Pictures whose long slanting bands are pinned at one end: line logic
# works along them a few cells a pass.

def glijbaan():
    d = Doek(30, 25)
    d.rechthoek(2, 4, 4, 25, 'A')
    d.rechthoek(7, 4, 9, 25, 'A')
    for y in range(6, 25, 3):
        d.rechthoek(4, y, 7, y + 1, 'A')
    d.rechthoek(2, 3, 12, 5, 'B')
    for i in range(19):
        d.rechthoek(9 + i, 4 + i, 12 + i, 5 + i, 'B')
    d.rechthoek(0, 24, 30, 25, 'C')
    return d.rijen()


def bouwkraan():
    d = Doek(34, 30)
    d.rechthoek(4, 4, 7, 30, 'A')
    d.rechthoek(0, 2, 10, 5, 'A')
    d.band(10, 3, 20, 1, 3, 'A')
    d.rechthoek(29, 23, 31, 26, 'B')
    d.rechthoek(0, 28, 12, 30, 'B')
    return d.rijen()


def telescoop():
    d = Doek(30, 30)
    d.rechthoek(0, 26, 30, 30, 'B')
    d.band(10, 16, 10, -1, 2, 'B')
    d.band(14, 16, 10, 1, 2, 'B')
    d.rechthoek(8, 14, 18, 17, 'B')
    for i in range(14):
        d.rechthoek(14 + i, 14 - i, 17 + i, 15 - i, 'A')
    return d.rijen()


def dinosaurus():
    d = Doek(40, 30)
    d.patroon(lambda x, y: 14 <= y < 24 and ((x - 14) / 12) ** 2 + ((y - 22) / 8) ** 2 <= 1 and 'A')
    for i in range(14):
        d.rechthoek(18 + i, 16 - i, 21 + i, 17 - i, 'A')
    d.rechthoek(30, 0, 38, 3, 'A')
    d.zet(35, 1, '.')
    for i in range(8):
        d.rechthoek(2 + i, 16 + i // 2, 3 + i, 17 + i // 2, 'A')
    for x0 in (6, 10, 18, 22):
        d.rechthoek(x0, 22, x0 + 3, 29, 'A')
    d.rechthoek(0, 29, 40, 30, 'B')
    return d.rijen()


def gestreept(vorm, breed, c='C'):
    """The shape drawn on vorm filled with slanting stripes of A and B, each
    breed cells wide, standing on a line of ground in colour c."""
    lijf = vorm.rijen()
    d = Doek(vorm.b, vorm.h)
    d.patroon(lambda x, y: lijf[y][x] == 'A' and ('A' if (x + y) % (2 * breed) < breed else 'B'))
    d.rechthoek(0, vorm.h - 1, vorm.b, vorm.h, c)
    return d.rijen()


def zebra():
    vorm = Doek(36, 26)
    vorm.patroon(lambda x, y: ((x - 15) / 11) ** 2 + ((y - 11) / 6) ** 2 <= 1 and 'A')
    for x0 in (6, 10, 19, 23):
        vorm.rechthoek(x0, 14, x0 + 3, 25)
    for i in range(7):
        vorm.rechthoek(24 + i, 8 - i, 28 + i, 9 - i)
    vorm.rechthoek(29, 1, 36, 5)
    return gestreept(vorm, 3)


def tijger():
    vorm = Doek(40, 24)
    vorm.patroon(lambda x, y: ((x - 18) / 13) ** 2 + ((y - 12) / 6) ** 2 <= 1 and 'A')
    vorm.schijf(33, 8, 5)
    vorm.rechthoek(30, 2, 32, 4)
    vorm.rechthoek(35, 2, 37, 4)
    for x0 in (7, 12, 22, 27):
        vorm.rechthoek(x0, 15, x0 + 3, 23)
    for i in range(6):
        vorm.rechthoek(1 + i, 4 + i, 3 + i, 5 + i)
    return gestreept(vorm, 3)


def regenbui():
    d = Doek(30, 30)
    d.patroon(lambda x, y: (x + y) % 6 < 4 and 'B')
    d.patroon(lambda x, y: 8 <= y <= 16 and math.hypot(x - 15, y - 16) <= 8 and '.')
    d.schijf(15, 16, 7, 'A')
    d.rechthoek(0, 17, 30, 24, '.')
    d.patroon(lambda x, y: 17 <= y < 24 and (x + y) % 6 < 4 and not 12 <= x <= 17 and 'B')
    d.patroon(lambda x, y: y > 23 and 14 <= x <= 16 and '.')
    d.rechthoek(15, 16, 16, 26, 'C')
    d.rechthoek(13, 25, 16, 26, 'C')
    return d.rijen()


def huis_in_regen():
    d = Doek(30, 30)
    d.patroon(lambda x, y: (x + y) % 6 < 4 and 'B')
    d.rechthoek(0, 22, 30, 30, '.')
    d.rechthoek(0, 26, 30, 30, 'C')
    d.rechthoek(6, 16, 16, 26, 'A')
    d.driehoek(11, 10, 16, 1, 'A')
    return d.rijen()


def strandlaken():
    d = Doek(30, 20)
    d.patroon(lambda x, y: 2 <= y < 18 and ((x + y) % 6 < 4 and 'A' or (x + y) % 6 == 4 and 'B'))
    return d.rijen()


# Pictures that line logic and probing leave with two ways open somewhere
# (a chequer and its shift, thin strokes two cells wide): the search decides.

def schaakbord():
    d = Doek(28, 28)
    d.rechthoek(0, 22, 28, 24, 'B')
    d.rechthoek(2, 24, 4, 28, 'B')
    d.rechthoek(24, 24, 26, 28, 'B')
    d.ruiten(6, 4, 16, 16, 'A')
    d.rechthoek(16, 6, 18, 8, '.')
    return d.rijen()


def picknick():
    d = Doek(32, 28)
    d.ruiten(0, 12, 32, 16, 'A')
    d.rechthoek(14, 18, 16, 20, '.')
    d.ring(9, 4.5, 3.2, 4.4, 'B')
    d.rechthoek(0, 5, 32, 12, '.')
    d.rechthoek(3, 4, 15, 6, 'B')
    d.rechthoek(4, 6, 14, 11, 'B')
    d.schijf(24, 7, 3, 'C')
    d.rechthoek(23, 2, 25, 4, 'C')
    return d.rijen()


def tuibrug():
    d = Doek(40, 26)
    d.rechthoek(18, 0, 22, 26, 'A')
    d.rechthoek(0, 18, 40, 20, 'B')
    d.rechthoek(14, 0, 26, 2, 'A')
    for i in range(16):
        d.rechthoek(14 - i, 2 + i, 17 - i, 3 + i, 'C')
        d.rechthoek(23 + i, 2 + i, 26 + i, 3 + i, 'C')
    return d.rijen()


def vlieger():
    d = Doek(30, 30)
    for y in range(16):
        w = 7 - abs(y - 6) * 7 / 9
        for x in range(30):
            if abs(x - 21) <= w - 0.3:
                d.zet(x, y, 'A' if (x < 21) == (y < 6) else 'B')
    for i in range(14):
        d.rechthoek(19 - i, 15 + i, 21 - i, 16 + i, 'C')
    return d.rijen()


def bezem():
    d = Doek(30, 30)
    d.band(26, 2, 20, -1, 2, 'B')
    for y in range(20, 30):
        w = (y - 20) // 2 + 2
        d.rechthoek(8 - w, y, 8 + w - (y - 20), y + 1, 'A')
    return d.rijen()


def toverstaf():
    d = Doek(26, 26)
    d.band(14, 10, 16, -1, 2, 'B')
    d.ster(18, 7, 7, 2.5, 'A')
    return d.rijen()


def zwaard():
    d = Doek(30, 30)
    d.band(2, 2, 19, 1, 2, 'A')
    for i in range(9):
        d.rechthoek(24 - i, 14 + i, 26 - i, 15 + i, 'B')
    d.band(21, 20, 6, 1, 2, 'C')
    d.rechthoek(26, 25, 29, 28, 'B')
    return d.rijen()


def skipiste():
    d = Doek(36, 30)
    d.rechthoek(0, 0, 8, 8, 'A')
    d.rechthoek(2, 4, 5, 8, '.')
    d.band(8, 5, 24, 1, 3, 'B')
    d.rechthoek(0, 28, 36, 30, 'B')
    d.rechthoek(30, 20, 33, 28, 'C')
    d.driehoek(31, 12, 20, 0.6, 'C')
    return d.rijen()


# Ones that need probing.

def windmolen():
    d = Doek(32, 34)
    for y in range(14, 32):
        w = 3 + (y - 14) * 4 / 18
        d.rechthoek(round(16 - w), y, round(16 + w), y + 1, 'A')
    d.rechthoek(14, 26, 18, 32, '.')
    d.rechthoek(11, 11, 21, 15, 'B')
    d.band(1, 0, 11, 1, 3, 'C')
    d.band(28, 0, 11, -1, 3, 'C')
    d.rechthoek(0, 32, 32, 34, 'B')
    return d.rijen()


def vallende_ster():
    d = Doek(30, 30)
    for i in range(22):
        d.rechthoek(2 + i, 27 - i, 5 + i, 28 - i, 'B')
    d.patroon(lambda x, y: math.hypot(x - 23, y - 7) <= max(
        6 * (0.55 + 0.45 * math.cos(5 * (math.atan2(y - 7, x - 23) + math.pi / 2))), 2.6) and 'A')
    return d.rijen()


def potlood():
    d = Doek(30, 30)
    for i in range(22):
        d.rechthoek(24 - i, 3 + i, 28 - i, 4 + i, 'A')
    for i in range(3):
        d.rechthoek(28 - i, 2 - i, 31 - i, 3 - i, 'B')
    for i in range(4):
        d.rechthoek(3 - i, 25 + i, 5 - i, 26 + i, 'C')
    return d.rijen()


def hert():
    d = Doek(30, 34)
    d.rechthoek(6, 18, 24, 25, 'A')
    d.rechthoek(20, 10, 24, 19, 'A')
    d.rechthoek(20, 9, 28, 13, 'A')
    for x0 in (7, 11, 18, 22):
        d.rechthoek(x0, 25, x0 + 2, 33, 'A')
    for i in range(7):
        d.rechthoek(20 - i, 8 - i, 22 - i, 9 - i, 'B')
        d.rechthoek(24 + i // 2, 8 - i, 26 + i // 2, 9 - i, 'B')
    d.rechthoek(15, 3, 17, 4, 'B')
    d.rechthoek(28, 4, 30, 5, 'B')
    d.rechthoek(0, 33, 30, 34, 'C')
    return d.rijen()


def flamingo():
    d = Doek(26, 34)
    d.schijf(9, 14, 5, 'A')
    d.rechthoek(9, 9, 14, 15, 'A')
    for i in range(8):
        d.rechthoek(12 + i, 10 - i, 15 + i, 11 - i, 'A')
    d.rechthoek(19, 0, 25, 3, 'A')
    d.rechthoek(23, 3, 25, 5, 'B')
    d.rechthoek(9, 19, 10, 33, 'B')
    for i in range(6):
        d.rechthoek(9 + i, 25 - i, 10 + i, 26 - i, 'B')
    d.rechthoek(0, 33, 26, 34, 'C')
    return d.rijen()


GROOT = {
    'zonnebloem': zonnebloem,
    'kerstboom': kerstboom,
    'regenboog': regenboog,
    'stad': skyline,
    'yinyang': yinyang,
    'spiraal': spiraal,
    'uil': uil,
    'schildpad': schildpad,
    'zeilboot': zeilboot,
    'giraf': giraf,
    'raket': raket,
    'kasteel': kasteel,
    'herfstblad': herfstblad,
    'pompoen': pompoen,
    'doolhof': doolhof,
    'hond': hond,
    'trein': trein,
    'tulpenveld': tulpenveld,
    'ster': ster,
    'olifant': olifant,
    'schaakstuk': schaakstuk,
    'vogelhuis': vogelhuis,
    'lantaarn': lantaarn,
    'hartjes': hartjes,
    'ringen': ringen,
    'trap': trap,
    'bliksem': bliksem,
    'tegelvloer': lambda: tegels(12, 0, 0),
    'stof': lambda: strepen(20, 6, 4),
    'slagregen': lambda: strepen(30, 8, 6),
    'schuinestrepen': lambda: strepen(40, 5, 3),
    'roltrap': roltrap,
    'bakstenen': bakstenen,
    'parket': parket,
    'visgraat': visgraat,
    'vlechtwerk': vlechtwerk,
    'dambord': lambda: tegels(16, 6, 6),
    'glijbaan': glijbaan,
    'bouwkraan': bouwkraan,
    'telescoop': telescoop,
    'dinosaurus': dinosaurus,
    'zebra': zebra,
    'regenbui': regenbui,
    'huisinderegen': huis_in_regen,
    'strandlaken': strandlaken,
    'schaakbord': schaakbord,
    'picknick': picknick,
    'vlieger': vlieger,
    'bezem': bezem,
    'toverstaf': toverstaf,
    'zwaard': zwaard,
    'skipiste': skipiste,
    'windmolen': windmolen,
    'vallendester': vallende_ster,
    'potlood': potlood,
    'flamingo': flamingo,
    'tijger': tijger,
    'tuibrug': tuibrug,
    'hert': hert,
}
