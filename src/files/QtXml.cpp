/*
 * Turns XML text into a tree of elements in one pass over Qt's stream reader. BereidXmlVoor sees
 * the text first and may stop it or supply a replacement. A stack of open elements then places
 * each part: a start tag adds a child to the element on top, text is added to the top, an end tag
 * pops it. The first failure ends the pass, and only its code and line come back, without the
 * partial tree.
 */
#include "files/QtXml.h"

#include "files/XmlVoorbereiding.h"

#include <QByteArray>
#include <QXmlStreamReader>

namespace tr {
namespace {

// Deeper than any puzzle file goes; a deeper document is refused rather
// than followed down.
constexpr int MaxDiepte = 32;

XmlLezing Fout(VreemdCode code, const QXmlStreamReader& lezer)
{
    XmlLezing l;
    l.code = code;
    l.regel = static_cast<int>(lezer.lineNumber());
    return l;
}

}  // namespace

XmlLezing OntleedXml(std::string_view inhoud)
{
    const XmlVoorbereiding voor = BereidXmlVoor(inhoud);
    if (voor.code != VreemdCode::Gelukt) {
        XmlLezing l;
        l.code = voor.code;
        l.regel = voor.regel;
        return l;
    }
    if (voor.zonderType) inhoud = *voor.zonderType;
    // The bytes are not copied, so what inhoud points to, voor's text included, must outlive
    // lezer.
    const QByteArray bytes = QByteArray::fromRawData(inhoud.data(), static_cast<qsizetype>(inhoud.size()));
    QXmlStreamReader lezer(bytes);
    // Nothing a document declares is expanded, however small.
    lezer.setEntityExpansionLimit(0);
    XmlLezing uit;
    // These pointers stay good while kinderen grows: only the top element gains children, and its
    // earlier ones are closed and off the stack.
    std::vector<XmlElement*> stapel;
    bool wortel = false;
    while (!lezer.atEnd()) {
        switch (lezer.readNext()) {
        case QXmlStreamReader::DTD:
            if (!lezer.entityDeclarations().isEmpty()) return Fout(VreemdCode::Entiteiten, lezer);
            break;
        case QXmlStreamReader::EntityReference: return Fout(VreemdCode::Entiteiten, lezer);
        case QXmlStreamReader::StartElement: {
            XmlElement* e = nullptr;
            if (stapel.empty()) {
                if (wortel) return Fout(VreemdCode::Beschadigd, lezer);
                wortel = true;
                e = &uit.wortel;
            } else {
                // The root is depth 1, so with 32 elements open a 33rd start tag is refused.
                if (static_cast<int>(stapel.size()) >= MaxDiepte) return Fout(VreemdCode::Beschadigd, lezer);
                e = &stapel.back()->kinderen.emplace_back();
            }
            e->naam = lezer.name().toString().toStdString();
            for (const QXmlStreamAttribute& a : lezer.attributes())
                e->attributen.emplace_back(a.name().toString().toStdString(), a.value().toString().toStdString());
            stapel.push_back(e);
            break;
        }
        case QXmlStreamReader::EndElement:
            if (!stapel.empty()) stapel.pop_back();
            break;
        case QXmlStreamReader::Characters:
            if (!stapel.empty()) stapel.back()->tekst += lezer.text().toString().toStdString();
            break;
        default: break;
        }
    }
    if (lezer.hasError()) {
        // Only blank text without a root counts as Leeg; a file cut off after its first tag is
        // Beschadigd.
        const bool leeg = lezer.error() == QXmlStreamReader::PrematureEndOfDocumentError && !wortel &&
                          inhoud.find_first_not_of(" \t\r\n") == std::string_view::npos;
        return Fout(leeg ? VreemdCode::Leeg : VreemdCode::Beschadigd, lezer);
    }
    if (!wortel) return Fout(VreemdCode::Leeg, lezer);
    return uit;
}

}  // namespace tr
