#pragma once
// A main window with one of the examples open, for the tests that play on
// the board with real mouse and key events.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>

#include "NieuwVenster.h"
#include "app/QtInstellingen.h"
#include "commands/Opstarten.h"
#include "windows/QtBordVlak.h"
#include "windows/QtHoofdVenster.h"
#include "support/Plekken.h"

namespace tr {

inline const std::string kVoorbeelden = std::string(TR_SOURCE_DIR) + "/examples/";

struct SpelOpzet : ::testing::Test {
    QTemporaryDir map;
    std::unique_ptr<THoofdForm> v;

    void Open(const std::string& voorbeeld)
    {
        v = NieuwVenster(map.filePath("i.conf"), 1000, 800);
        OpenOpdrachtregel(v->toepassing(), kVoorbeelden + voorbeeld);
        QApplication::processEvents();
    }
    Toepassing& t() { return v->toepassing(); }
    BordVlak* vlak() { return v->bordVlak(); }
    // The centre of cell (rij, kolom) in the board area's coordinates.
    QPoint Vak(int rij, int kolom)
    {
        const Plek c = VakPlek(t().puzzel, t().weergave, rij, kolom);
        const int h = t().weergave.VakGrootte / 2;
        return v->bordVlak()->BordPlek() + QPoint(c.Links + h, c.Boven + h);
    }
    VakInhoud Kleur(int rij, int kolom) { return t().puzzel.Vak(rij, kolom).Kleur; }
    QRgb Pixel(int rij, int kolom)
    {
        const Plek c = VakPlek(t().puzzel, t().weergave, rij, kolom);
        const int h = t().weergave.VakGrootte / 2;
        return v->bordBeeld().pixel(c.Links + h, c.Boven + h) & 0xFFFFFFu;
    }
    void Klik(Qt::MouseButton knop, QPoint p, Qt::KeyboardModifiers toetsen = {})
    {
        QTest::mouseClick(vlak(), knop, toetsen, p);
        QApplication::processEvents();
    }
};

}  // namespace tr
