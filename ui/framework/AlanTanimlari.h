#pragma once
// Field declarations of a record screen: one row per column (editor kind, group or page, caption,
// flags), from which the kit makes the editor, its layout item and its binding to the data link.
// Captions, lengths and required flags come from the database design where the row leaves them
// out, so a screen states only what is its own.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"
#include "platform/types/Variant.h"
#include "platform/ui/LayoutControl.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <cstdint>
#include <functional>
#include <span>

class TcxCustomEdit;
class TcxLabel;

namespace MurvaExpress {

class TvxBaglanti;
class TvxBazVeriBaglantisi;

enum TAlanEditorTuru : uint8_t {
    aeMetin,   // one line of text (a memo column too, when the screen wants one line)
    aeMemo,    // several lines
    aeTarih,   // a date
    aeTutar,   // money
    aeTamSayi, // a whole number
    aeSecim,   // a fixed list of values (Secenekler)
    aeResim,   // a picture kept in a blob
    aeOnay,    // a check box
    aeMaske,   // a line of text through a mask editor (the mask set by the screen or the main window)
    aeButon,   // a line of text with a button on its right (what the button does is the screen's)
    aeListe,   // a line of text with a list of suggested values to pick from (Secenekler: "A;B;C")
    aeKod,     // a code with its list button (the screen's list and check run on the button and on leaving)
};

enum TAlanBayragi : unsigned {
    abZorunlu = 1,    // must be filled before saving
    abSaltOkunur = 2, // shown, never typed into
    abBuyukHarf = 4,  // typed in Turkish upper case
    abBenzersiz = 8,  // no second row may hold the same value (new records)
    abYanina = 16,    // on the line of the field before it (in the same group), to its right
    abOndalik = 32,   // aeTutar: a ratio kept as a double, not money
    abAdEtiketi = 64, // a label to its right for the name of what the code names (on a line of its
                      // own, unless the group is one line)
};

struct TAlanTanimi {
    const char* Alan;                     // column of the link's table
    TAlanEditorTuru Tur = aeMetin;        //
    const char16_t* Grup = u"";           // caption of the group it sits in (empty: the page itself)
    const char16_t* Baslik = nullptr;     // caption; none: the design's label, else the column name
    unsigned Bayraklar = 0;               // TAlanBayragi values
    const char16_t* Secenekler = nullptr; // aeSecim: "1=Erkek;2=Kadın" (value=text; the first is
                                          // the default when the design gives none); aeListe: "A;B"
    const char16_t* Bicim = nullptr;      // display format of dates and money
    int Uzunluk = 0;                      // at most this many characters; 0: the design's length
    const char* EditorAdi = nullptr;      // the editor's name; none: the prefix and the column
    const char16_t* Sayfa = nullptr;      // tab page of the group; none: no pages
    const char* EtiketAdi = nullptr;      // abAdEtiketi: the name label's own name
};

// One declared field as built.
struct TKurulanAlan {
    const TAlanTanimi* Tanim = nullptr;
    TcxCustomEdit* Editor = nullptr;
    TdxLayoutItem* Oge = nullptr;
    TvxBaglanti* Baglanti = nullptr;
    TcxLabel* Etiket = nullptr; // abAdEtiketi
    QString Baslik;             // the caption without its trailing " :"
    bool Zorunlu = false;       // declared required, or required by the design
};

// The declared editors' values as one record, column by column (letter case aside), each typed by
// its editor kind: text as QString, money as Currency (a ratio as double), a whole number as int, a
// date as TDateTime, a check box as bool, a fixed list and a picture as stored. An editor left
// empty (a Null written) gives the type's empty value and counts as Bos.
class TKartDegerleri {
public:
    Variant Deger(const QString& Alan) const;
    void Yaz(const QString& Alan, const Variant& Deger);
    bool Bos(const QString& Alan) const;
    QString Metin(const QString& Alan) const;
    Currency Para(const QString& Alan) const;
    double Ondalik(const QString& Alan) const;
    int TamSayi(const QString& Alan, int BosIse = 0) const;
    TDateTime Tarih(const QString& Alan) const;
    bool Mantiksal(const QString& Alan) const;

private:
    QHash<QString, Variant> fDegerler;
    QSet<QString> fBoslar;
};

class TAlanlar {
public:
    // Makes every declared field in order: the editor named EditorOnEki + column (or its own
    // name), its layout item in its group (groups and pages made on first mention, in order of
    // appearance), and its binding to Link. Raises when the design does not know a column.
    void Kur(std::span<const TAlanTanimi> Tanimlar, TvxBazVeriBaglantisi& Link, TdxLayoutControl& Layout,
             const QString& EditorOnEki);
    // The same for a screen whose record the wing's engine stores: the editors made in order into
    // Grup (owned by Sahip), bound to no link and read by no design, so each row gives its caption
    // and its editor's name (EditorAdi; none: the column). The screen moves the values itself.
    void Kur(std::span<const TAlanTanimi> Tanimlar, TdxLayoutGroup& Grup, QWidget* Sahip);

    const QList<TKurulanAlan>& Liste() const { return fAlanlar; }
    const TKurulanAlan* Bul(const QString& Alan) const; // by column, letter case aside
    TcxCustomEdit* Editor(const QString& Alan) const;
    TdxLayoutItem* Oge(const QString& Alan) const;
    TdxLayoutGroup* Grup(const QString& Baslik) const;

    // The binding of the editors and a record by the editors' kinds. Degerler: what the editors
    // hold now (a value still being typed posted first). KaydaYaz: the same into any record that
    // takes Yaz(column, value). KayittanYukle: a record's Deger(column) into the editors, without
    // change events, as loaded (the change watch starts from them).
    TKartDegerleri Degerler() const;
    template <class R> void KaydaYaz(R& Kayit) const {
        DegerleriVer([&Kayit](const QString& a, const Variant& v) { Kayit.Yaz(a, v); });
    }
    template <class R> void KayittanYukle(const R& Kayit) const {
        DegerleriAl([&Kayit](const QString& a) { return Variant(Kayit.Deger(a)); });
    }
    void DegerleriVer(const std::function<void(const QString&, const Variant&)>& Yaz) const;
    void DegerleriAl(const std::function<Variant(const QString&)>& Oku) const;

    // The first required field left empty gets the missing-information warning (the screen's
    // caption of it) and the focus; false then.
    bool ZorunlulariDenetle() const;
    // Calls Degisti whenever any declared editor's value changes by the user or in code.
    template <class F> void DegisinceCagir(F Degisti) const;

private:
    QList<TKurulanAlan> fAlanlar;
    QList<QPair<QString, TdxLayoutGroup*>> fGruplar;
};

// Whether an editor holds nothing (Null, or an empty text).
bool EditorBos(const TcxCustomEdit* Editor);

} // namespace MurvaExpress

#include "platform/ui/EditBase.h"

template <class F> void MurvaExpress::TAlanlar::DegisinceCagir(F Degisti) const {
    for (const TKurulanAlan& a : fAlanlar)
        QObject::connect(a.Editor, &TcxCustomEdit::editValueChanged, a.Editor, Degisti);
}
