// The lines grid of the document screen: the editors its cells open with (the unit combo of the
// line's own units, the code cells' list buttons) and the user's choice of its columns.
#include "modules/documents/screens/Frame_Fatura.h"

#include "core/lib/Donusumler.h"
#include "modules/documents/BelgeEkranlariArayuzu.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"

#include <QHeaderView>
#include <QMenu>
#include <algorithm>

namespace FaturaEkrani {

// Decides for both the column chooser and the header menu, so the two offer the same columns.
bool TFaturaGrid::OzellestirmeyeAcik(int Sutun) {
    // The units and their factors, the carried-over quantity and the export details are the
    // program's to show; the user neither hides nor picks them.
    static const QStringList kapali = {
        QStringLiteral("gr1Birim"),
        QStringLiteral("gr2Birim"),
        QStringLiteral("gr3Birim"),
        QStringLiteral("gr4Birim"),
        QStringLiteral("gr5Birim"),
        QStringLiteral("gr2BirimCarpan"),
        QStringLiteral("gr3BirimCarpan"),
        QStringLiteral("gr4BirimCarpan"),
        QStringLiteral("gr5BirimCarpan"),
        QStringLiteral("grAktarilanMiktar"),
        QStringLiteral("grFaturaGTIP"),
        QStringLiteral("grFaturaKABIN_MARKASI"),
        QStringLiteral("grFaturaKABIN_CINSI"),
        QStringLiteral("grFaturaKABIN_ADEDI"),
        QStringLiteral("grFaturaKABIN_NUMARASI"),
        QStringLiteral("grFaturaTESLIM_SEKLI"),
        QStringLiteral("grFaturaGUMRUK_TAKIP_NO"),
        QStringLiteral("grFaturaGONDERIM_SEKLI"),
        QStringLiteral("grFaturaTESLIM_ODEME_ULKE"),
        QStringLiteral("grFaturaTESLIM_ODEME_SEHIR"),
        QStringLiteral("grFaturaTESLIM_ODEME_ILCE"),
    };
    const auto& s = SutunTanimlari();
    // The range is tested before the index is used; an index outside the column definitions, such
    // as -1 for no column, counts as closed.
    return Sutun >= 0 && size_t(Sutun) < s.size() && !kapali.contains(QLatin1String(s[size_t(Sutun)].Ad));
}

QWidget* TFaturaGrid::ShowColumnChooser() {
    // The cast is unchecked: the grid must carry a TFaturaSatirModeli whenever the chooser is
    // opened.
    const auto* m = static_cast<const TFaturaSatirModeli*>(model());
    std::vector<TcxColumnChooserItem> ogeler;
    // Each entry carries its own column index, because the closed columns are left out and the
    // position in the list no longer equals the column.
    for (int c = 0; c < m->columnCount(); ++c)
        if (OzellestirmeyeAcik(c)) ogeler.push_back({m->Basliklar.value(c), c});
    return ShowColumnChooserWindow(this, fSutunSecici, ogeler,
                                   {[this](int c) { return !isColumnHidden(c); },
                                    [this](int c, bool Gorunur) { setColumnHidden(c, !Gorunur); },
                                    [this] {
                                        // Counts every visible column, including those the user
                                        // cannot choose.
                                        int n = 0;
                                        for (int c = 0; c < model()->columnCount(); ++c)
                                            n += isColumnHidden(c) ? 0 : 1;
                                        return n;
                                    }});
}

// The menu is a child of the grid, so it is deleted with the grid at the latest. Its hide entry is
// left out for a column that is not the user's to hide.
QMenu* TFaturaGrid::BaslikMenusu(int Sutun) {
    auto* m = new QMenu(this);
    int gorunen = 0;
    for (int c = 0; c < model()->columnCount(); ++c)
        gorunen += isColumnHidden(c) ? 0 : 1;
    if (OzellestirmeyeAcik(Sutun))
        m->addAction(QStringLiteral("Bu Sütunu Gizle"), this, [this, Sutun] {
             // Enabled only while another column remains: with one visible column gorunen is 1 and
             // the entry is greyed, so this menu cannot empty the grid.
             setColumnHidden(Sutun, true);
         })->setEnabled(!isColumnHidden(Sutun) && gorunen > 1);
    m->addAction(QStringLiteral("Sütun Seçici"), this, [this] { ShowColumnChooser(); });
    return m;
}

} // namespace FaturaEkrani

// One properties object serves all lines and is refilled on each call. The screen keeps ownership,
// and the returned pointer shows the units of the line asked for last.
TcxComboBoxProperties* TFatura::grBirimGetPropertiesForEdit(int Satir) {
    if (!BirimCombosu) {
        BirimCombosu = std::make_unique<TcxComboBoxProperties>();
        BirimCombosu->ImmediatePost = true;
    }
    BirimCombosu->Items.clear();
    // A row out of range gets an empty list. Blank unit names are skipped, so an item's position
    // is not its unit number: with units 1 and 3 named and 2 blank, the third unit is item 1,
    // counted from 0.
    if (Satir >= 0 && Satir < SatirSayisi())
        for (const QString& Ad : Hesap.Satirlar[size_t(Satir)].grBirimAdi)
            if (!Ad.trimmed().isEmpty()) BirimCombosu->Items << Ad;
    return BirimCombosu.get();
}

// ---- the code cells' list buttons

namespace FaturaEkrani {

TGrupTuru OzelKodGrubu(const QString& Sutun) {
    // The table maps number to group type, so the enum values need not follow one another.
    static const TGrupTuru t[] = {gtOzelKod,  gtOzelKod2, gtOzelKod3, gtOzelKod4, gtOzelKod5,
                                  gtOzelKod6, gtOzelKod7, gtOzelKod8, gtOzelKod9, gtOzelKod10};
    // The prefix "grOzelKod" has nine characters: "grOzelKod3" leaves "3" and gives gtOzelKod3. A
    // name without a number yields 0, which the clamp below raises to 1.
    const int n = Sutun.mid(9).toInt();
    return t[std::clamp(n, 1, 10) - 1];
}

// Callers use Secilen only when the result is true; false is treated as no choice and leaves the
// line as it was.
bool ListedenSec(KodGirisi::TSecimListesiTuru Tur, int AltTur, const QString& Arama, QString& Secilen) {
    KodGirisi::TSecimIstegi istek;
    istek.Tur = Tur;
    istek.AltTur = AltTur;
    istek.AramaMetni = Arama;
    return KodGirisi::SecimListesiAc(istek, Secilen);
}

} // namespace FaturaEkrani

using FaturaEkrani::ListedenSec;
using FaturaEkrani::SutunTanimlari;

bool TFatura::DugmeliSutun(const QString& Sutun) {
    // These names must match the branches of HucreDugmesi: a column added here without a branch
    // there would show a button that opens no list.
    return Sutun == u"grStokKodu" || Sutun == u"grBarkod" || Sutun == u"grDepo" || Sutun == u"grKDVTevOran" ||
           Sutun.startsWith(u"grOzelKod");
}

// ---- the lines part: cells, code and barcode checks, list buttons, the price menu -------------------------

namespace FaturaEkrani {

void TSatirParcasi::HucreDugmesi(int Satir, int Sutun, const QString& Metin) {
    // The row and column are checked here for all branches; the barcode, warehouse and withholding
    // handlers below do not check the row again.
    if (Satir < 0 || Satir >= f.SatirSayisi() || Sutun < 0 || size_t(Sutun) >= SutunTanimlari().size())
        return;
    const QString ad = QLatin1String(SutunTanimlari()[size_t(Sutun)].Ad);
    // The stock code goes its own way and returns before the common refresh at the end.
    if (ad == u"grStokKodu") {
        StokKoduDugmesi(Satir, Metin.trimmed());
        return;
    }
    if (ad == u"grBarkod")
        grBarkodPropertiesButtonClick(Satir, Metin);
    else if (ad == u"grDepo")
        grDepoPropertiesButtonClick(Satir);
    else if (ad == u"grKDVTevOran")
        grKDVTevOranPropertiesButtonClick(Satir, Metin);
    else if (ad.startsWith(u"grOzelKod"))
        OzelKodSec(FaturaEkrani::OzelKodGrubu(ad), ad, Satir, Metin);
    // The refresh follows a cancelled choice too; after an accepted one both the row and the
    // totals may have changed.
    grFaturaModel->SatirYenile(Satir);
    f.AltToplamlariGoster();
}

void TSatirParcasi::OzelKodSec(TGrupTuru Tur, const QString& Sutun, int Satir, const QString& Metin) {
    const int n = Sutun.mid(9).toInt(); // grOzelKod1 .. grOzelKod10
    // A column without a number from 1 to 10 is refused here, whereas OzelKodGrubu clamps it.
    // Number 10 goes to slot 9 of the line.
    if (Satir < 0 || Satir >= f.SatirSayisi() || n < 1 || n > 10) return;
    QString secilen;
    Kitaplik::TGrupKaydi grup;
    // The record is read only after a choice was made, and the cell takes the code from that
    // record, not the text returned by the list.
    if (!ListedenSec(KodGirisi::slGrup, Tur, Metin.trimmed(), secilen) ||
        !Kitaplik::GrupKaydiOku(Variant(secilen), 1, Tur, grup))
        return;
    f.Hesap.Satirlar[size_t(Satir)].grOzelKod[size_t(n - 1)] = grup.GrupKodu;
    f.FrameKontrol1->SetModified(true);
}

void TSatirParcasi::grBarkodPropertiesButtonClick(int Satir, const QString& Metin) {
    QString kod;
    Kitaplik::TStokKaydi k;
    // The cell's text serves as the search text. The chosen stock record then fills the line
    // through StokSatiriDoldur, so more than the barcode can change.
    if (!OrtakIslemler::EkranGecisleri().StokListesindenSec(Donusumler::BuyukHarfTR(Metin.trimmed()), kod) ||
        !Kitaplik::StokKaydiOku(kod, 0, k))
        return;
    f.StokSatiriDoldur(Satir, k);
    f.FrameKontrol1->SetModified(true);
}

void TSatirParcasi::grDepoPropertiesButtonClick(int Satir) {
    QString secilen;
    // A cancelled list leaves the cell and the modified mark alone. After a choice, the record
    // read is also kept in f.Depo.
    if (!ListedenSec(KodGirisi::slDepo, 0, QString(), secilen)) return;
    // A warehouse no longer found leaves the cell empty.
    f.Hesap.Satirlar[size_t(Satir)].grDepo =
        Kitaplik::DepoKaydiOku(Variant(secilen), 0, f.Depo) ? f.Depo.DepoKodu : QString();
    f.FrameKontrol1->SetModified(true);
}

void TSatirParcasi::grKDVTevOranPropertiesButtonClick(int Satir, const QString& Metin) {
    QString secilen;
    // The document counts as modified only when TevkifatKoduAta accepts the chosen code.
    if (ListedenSec(KodGirisi::slGrup, gtKdvTevkifat, Donusumler::BuyukHarfTR(Metin.trimmed()), secilen) &&
        f.TevkifatKoduAta(Satir, secilen))
        f.FrameKontrol1->SetModified(true);
}

} // namespace FaturaEkrani
