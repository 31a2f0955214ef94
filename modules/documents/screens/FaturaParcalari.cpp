/*
 * Moves an invoice between the controls of its screen and the plain TFaturaEkrani record. The Yaz
 * methods copy controls into the record, and the Oku methods fill the controls from it, either for
 * a stored document being opened or for a source being converted into a new one (Donusum). The
 * parts work on one screen f and share its state, such as the calculation in Hesap, the
 * current-account record and the fHesaplaniyor flag. The remaining methods show the totals, fill
 * the reason lists, or react when the user leaves a field, presses its button or changes an
 * e-document choice.
 */
#include "modules/documents/screens/FaturaParcalari.h"

#include "core/db/KitaplikStok.h"
#include "core/lib/Donusumler.h"
#include "modules/documents/BelgeKayitlari.h"
#include "modules/documents/FaturaEkraniEFatura.h"
#include "modules/documents/screens/Frame_Fatura.h"
#include "modules/documents/screens/Frame_IslemBaslik.h"
#include "platform/types/FormatFloat.h"
#include "platform/ui/Editors.h"
#include "platform/ui/LayoutControl.h"

#include <QTabWidget>
#include <QTableWidget>

using namespace FaturaTurleri;
using namespace MurvaExpress;

namespace FaturaEkrani {

// An empty editor gives an empty TDateTime, so the record can tell "no date" from a real one with
// isEmpty().
TDateTime TarihDegeri(const TvxDateEdit* e) {
    return e->EditValue().isNullOrEmpty() ? TDateTime() : e->Date();
}

// Empty text is written as null, so a cleared field holds the same value as one that was never
// filled.
void MetinYaz(TcxCustomEdit* e, const QString& Metin) {
    e->SetEditValue(Metin.isEmpty() ? Variant::null() : Variant(Metin));
}

// The change events are locked around the write, so a value set by the program is not handled as
// an edit by the user.
void KilitliYaz(TcxCustomEdit* e, const Variant& Deger) {
    e->LockChangeEvents(true);
    e->SetEditValue(Deger);
    e->LockChangeEvents(false, false);
}

QString ProfilDegeri(const TFatura* f) {
    return f->Bas.aFaturaProfili->EditValue().isNullOrEmpty() ? QString()
                                                              : f->Bas.aFaturaProfili->EditValue().toString();
}

// The pattern after the semicolon is for negative amounts. Two decimals are shown even for whole
// amounts, so 5 gets two zeros after the separator.
QString Para(Currency c) {
    return SysUtils::FormatCurr(QStringLiteral(",0.00;-,0.00"), c);
}

// The # places drop trailing zeros: 3 is shown without decimals and 2.5 with one.
QString Sayi8(double d) {
    return SysUtils::FormatCurr(QStringLiteral(",0.########;-,0.########"), Currency::fromDouble(d));
}

namespace {

QString Deger(const TcxCustomEdit* e) {
    const Variant v = e->EditValue();
    return v.isNullOrEmpty() ? QString() : v.toString();
}

// An empty date clears the editor. The header's Oku instead skips most empty dates, which leaves
// the date already on the screen.
void TarihYaz(TvxDateEdit* e, const TDateTime& t) {
    if (t.isEmpty())
        e->SetEditValue(Variant::null());
    else
        e->SetDate(t);
}

// Rebuilds the list without losing the choice: the chosen code is read before the items are
// cleared and written back after the new ones are in. The first entry is blank, so the user can go
// back to no reason. Kilitli decides whether the write back runs with the change events locked.
void SebepListesiDoldur(TvxImageComboBox* Kutu, const std::vector<TSebep>& Sebepler, bool Kilitli) {
    const Variant secili = Kutu->EditValue();
    auto* p = Kutu->Properties();
    p->Items.clear();
    p->Add(QString(), Variant(QString()));
    for (const TSebep& s : Sebepler)
        p->Add(s.Metin, Variant(s.Kod));
    if (Kilitli)
        KilitliYaz(Kutu, secili);
    else
        Kutu->SetEditValue(secili);
}

// The table takes ownership of the item and deletes the one it replaces, so nothing is freed here.
void Hucre(QTableWidget* t, int r, int c, const QString& s, bool Sag = true) {
    auto* i = new QTableWidgetItem(s);
    i->setTextAlignment((Sag ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    t->setItem(r, c, i);
}

} // namespace

// ---- header ----------------------------------------------------------------------------------------

void TBaslikParcasi::Yaz(TFaturaEkrani& b) const {
    b.Tip = f.FrameTipi();
    b.IslemID = f.FrameKontrol1->IslemID;
    // The save the screen read: another workstation's later save is not written over.
    if (b.IslemID > 0 && f.BelgeModeli.IslemID == b.IslemID) b.OkunanSonKayit = f.BelgeModeli.OkunanSonKayit;
    b.aCariKodu = aCariKodu_BH->EditText().trimmed();
    b.aCariUnvani = f.CariKaydi.Unvani;
    b.aFaturaNo = aFaturaNo->EditText().trimmed();
    // The number counts as the program's own only on a new document whose field still holds the
    // suggestion. With A5 suggested, leaving A5 gives true, while typing A6 or opening a stored
    // document gives false.
    b.BelgeNoProgramdan = b.IslemID < 1 && !b.aFaturaNo.isEmpty() && b.aFaturaNo == f.OnerilenBelgeNo;
    b.aIrsaliyeNo = aIrsaliyeNo->EditText().trimmed();
    b.aSaat = aSaat->EditText();
    b.aTarih = TarihDegeri(aTarih);
    b.aIrsaliyeTarihi = TarihDegeri(aIrsaliyeTarihi);
    b.aVade = TarihDegeri(aVadesi);
    b.aTeslimTarihi = TarihDegeri(aTeslimTarihi);
    b.aIslemTarihi = TarihDegeri(aIslemTarihi);
    b.aVadeGunSayisi = int(aVadeGunSayisi->Value().toDouble());
    b.aAciklama = aAciklama->EditText();
    b.aTakipKodu = aTakipNo->EditText();
    b.aPlasiyerKodu = aPlasiyerKodu->EditText().trimmed();
    b.aTeslimCariKodu = aTeslimCariKodu->EditText().trimmed();
    // The head office has no address code of its own: "Merkez" is passed on as empty text, and so
    // is whatever a hidden box still holds.
    b.aCariAdresKodu =
        aAdresKodu->isHidden() || Deger(aAdresKodu) == u"Merkez" ? QString() : Deger(aAdresKodu);
    b.aDepo = aDepo->EditText().trimmed();
    b.aDepoGiris = aDepoGiris->EditText().trimmed();
    b.aDepoCikis = aDepoCikis->EditText().trimmed();
    b.aStokKod = aStokKod->EditText().trimmed();
    b.aUretimMiktari = aUretimMiktari->EditText();
    // For the other document types the index is -1, so a leftover choice in the box is not taken
    // for a real one.
    b.aStokGirisTuru = f.FrameTipi() == ftSairGiris ? aStokGirisTuru->ItemIndex() : -1;
    b.aStokCikisTuru = f.FrameTipi() == ftSairCikis ? aStokCikisTuru->ItemIndex() : -1;
    b.aIthalatDosya = f.Ek.aIthalatDosya->EditText().trimmed();
    b.aIhracatDosya = f.Ek.aIhracatDosya->EditText().trimmed();
    b.aGumrukBeyanNo = f.Ek.aGumrukBeyanNo->EditText().trimmed();
    // The screen's array sets the bound, so the record's array must have at least as many places.
    for (size_t n = 0; n < f.Ek.erOzelKod.size(); ++n)
        b.erOzelKod[n] = f.Ek.erOzelKod[n]->EditText().trimmed();
    for (size_t n = 0; n < 3; ++n) {
        b.erOzelTarih[n] = TarihDegeri(f.Ek.erOzelTarih[n]);
        b.erOzelTutar[n] = f.Ek.erOzelTutar[n]->Value();
    }
    b.aNotlar1_GY = f.Ek.aNotlar1_GY->EditText();
    b.aNotlar2_GY = f.Ek.aNotlar2_GY->EditText();
    b.aNotlar3_GY = f.Ek.aNotlar3_GY->EditText();
    b.aHatirlatma = aHatirlat->ItemIndex() == 1;
    b.aHatirlatmaZamani = aHatirlatmaZamani->EditText();
    // A box with no choice has the index -1, which becomes 0, the first entry. The approval and
    // payment term boxes below are treated the same way, but aEntegre is passed on as it is.
    b.aSatisTuru = std::max(0, aSatisTuru->ItemIndex());
    b.aEntegre = f.Alt.aEntegre->ItemIndex();
    b.aEntegreMetni = f.Alt.aEntegre->EditText();
    b.aKurFarki = f.Alt.aKurFarki->Checked();
    b.aOnayKontrol = std::max(0, f.Alt.aOnayKontrol->ItemIndex());
    b.SiparisSevkiyatTuru = f.SiparisSevkiyatTuru;
    b.SiparisOdemeSekli = f.SiparisOdemeSekli;
    b.aOdemeKosulu = std::max(0, aOdemeKosulu->ItemIndex());
    b.aGecerlilikGunu = aGecerlilikGunu->EditText();
    b.aGenelSartlar = f.Ek.aGenelSartlar->EditText();
    b.aOdemeSartlari = f.Ek.aOdemeSartlari->EditText();
    b.aOzelBeyanlar = f.Ek.aOzelAciklamalar->EditText();
    b.aSonDurum = Donusumler::VarTamsayi(aSonDurum->EditValue());
    b.aTerminTarihi = TarihDegeri(aTerminTarihi);
    b.aTeslimYeri = f.Ek.aTeslimYeri->EditText();
    b.aSevkiyatTuru = f.Ek.aSevkiyatSekli->EditText().trimmed();
    b.aKurumIciNot = f.Ek.aKurumIciNot->EditText().trimmed();
    b.OdemeSekliniKontrolEt = f.OdemeSekliniKontrolEt;
    b.CariHesapGirisiKontrolEt = f.CariHesapGirisiKontrolEt;
    b.IptalEdilmis = f.IptalEdilmis;
    // A stored document changed on the screen is confirmed before it is written over.
    b.AktifEkranDegisti = b.IslemID > 0 && f.FrameKontrol1->GetModified();
    // isHidden() asks whether the frame itself was hidden. isVisible() would also be false
    // whenever a parent, such as a tab page, is not showing.
    b.EFaturaMukellefiUyarisi = !CerceveBaslik1->isHidden();
    // The account record belongs to the document only while its code equals the code in the field.
    // After the user types another code, the old title, address and limits are still copied below,
    // but Okundu is false, which marks them as not read for this code.
    b.CariKaydi.Okundu = !f.CariKaydi.Kodu.isEmpty() && f.CariKaydi.Kodu == b.aCariKodu;
    b.CariKaydi.Kodu = f.CariKaydi.Kodu;
    b.CariKaydi.Unvani = f.CariKaydi.Unvani;
    b.CariKaydi.Vergi_No_Tcno = f.CariKaydi.Vergi_No_Tcno;
    b.CariKaydi.Adres1 = f.CariKaydi.Adres1;
    b.CariKaydi.Adres2 = f.CariKaydi.Adres2;
    b.CariKaydi.Adres_Ililce = f.CariKaydi.Adres_Ililce;
    b.CariKaydi.Eposta = f.CariKaydi.Eposta;
    b.CariKaydi.Sadece_Pesin_Calisir = f.CariKaydi.Sadece_Pesin_Calisir;
    b.CariKaydi.Risk_Limiti = f.CariKaydi.Risk_Limiti;
    b.CariKaydi.Limit_Uyarisi = f.CariKaydi.Limit_Uyarisi;
}

void TBaslikParcasi::Oku(const TFaturaEkrani& b, bool Donusum, bool IlkKaynak) {
    // The old value is put back at the end instead of false, so a call made while the flag is
    // already set does not clear it for the outer work.
    const bool eski = f.fHesaplaniyor;
    f.fHesaplaniyor = true;
    // A stored document keeps its own date and number. A converted one is dated today, and the
    // source's number is not written to the field.
    if (!Donusum) {
        if (!b.aTarih.isEmpty()) aTarih->SetDate(b.aTarih);
        MetinYaz(aFaturaNo, b.aFaturaNo);
    } else {
        aTarih->SetDate(SistemTarihi());
    }
    if (!b.aIrsaliyeTarihi.isEmpty()) aIrsaliyeTarihi->SetDate(b.aIrsaliyeTarihi);
    aSaat->SetEditValue(b.aSaat);
    MetinYaz(aIrsaliyeNo, b.aIrsaliyeNo);
    if (!Donusum) {
        // A day count of zero is not written, but the due date on the next line is shown whenever
        // there is one.
        if (!b.aVade.isEmpty() && b.aVadeGunSayisi > 0)
            aVadeGunSayisi->SetEditValue(Currency(b.aVadeGunSayisi));
        if (!b.aVade.isEmpty()) aVadesi->SetDate(b.aVade);
    } else if (f.DonusumIslemTurKodu == 21 || f.DonusumIslemTurKodu == 22 || f.DonusumIslemTurKodu == 133 ||
               f.DonusumIslemTurKodu == 134) {
        // For these conversion codes the due date itself is kept and the days are counted again
        // from today: a date ten days ahead gives 10, one three days past gives -3. The dates are
        // day numbers held as doubles, so lround makes the difference a whole number.
        aVadesi->SetDate(b.aVade);
        aVadeGunSayisi->SetEditValue(Currency(int(std::lround(double(b.aVade) - double(SistemTarihi())))));
    } else {
        // The source's term, counted from today.
        const int gun = b.aVade.isEmpty() ? 0 : int(std::lround(double(b.aVade) - double(b.aTarih)));
        // A source dated the 1st and due on the 31st gives 30, so the new document falls due 30
        // days from today. A source without a due date gives 0 and is due today.
        aVadeGunSayisi->SetEditValue(Currency(gun));
        aVadesi->SetDate(TDateTime(double(SistemTarihi()) + gun));
    }
    MetinYaz(aDepo, b.aDepo);
    if (!b.aTeslimTarihi.isEmpty()) aTeslimTarihi->SetDate(b.aTeslimTarihi);
    if (!Donusum) aAciklama->SetEditValue(b.aAciklama);
    // Currency and rates of a conversion come from its first source alone, so a later source
    // cannot change what the first one set.
    if (!Donusum || IlkKaynak) {
        const auto& d = b.Hesap.Belge;
        aOrjinalDoviz->SetItemIndex(d.aOrjinalDoviz == 1 ? 1 : 0);
        // A currency code that is not in the list selects the first entry, so the box is not left
        // without a choice.
        aDovizCinsi->SetItemIndex(std::max(0, aDovizCinsi->Properties()->IndexOfValue(d.aDovizCinsi)));
        aDovizKuru->SetEditValue(d.aDovizKuru.toDouble());
        aDovizCinsiRapor->SetItemIndex(
            std::max(0, aDovizCinsiRapor->Properties()->IndexOfValue(d.aDovizCinsiRapor)));
        aDovizKuruRapor->SetEditValue(d.aDovizKuruRapor.toDouble());
    }
    for (size_t n = 0; n < f.Ek.erOzelKod.size(); ++n)
        MetinYaz(f.Ek.erOzelKod[n], b.erOzelKod[n]);
    for (size_t n = 0; n < 3; ++n) {
        TarihYaz(f.Ek.erOzelTarih[n], b.erOzelTarih[n]);
        f.Ek.erOzelTutar[n]->SetEditValue(b.erOzelTutar[n]);
    }
    f.Ek.aIthalatDosya->SetEditValue(b.aIthalatDosya);
    f.Ek.aIhracatDosya->SetEditValue(b.aIhracatDosya);
    f.Ek.aGumrukBeyanNo->SetEditValue(b.aGumrukBeyanNo);
    // Both an unset rate and a rate of zero are shown as a blank field.
    for (size_t n = 0; n < 8; ++n) {
        const auto& oran = b.Hesap.aIskOran[n];
        aIskOran[n]->SetEditValue(oran && oran->raw() ? Variant(*oran) : Variant::null());
    }
    // Unlike the rates above, an amount of zero is shown when it is set; only an unset one is
    // blank.
    aISKtutar->SetEditValue(b.Hesap.aISKtutar ? Variant(*b.Hesap.aISKtutar) : Variant::null());
    if (f.FrameTipi() == ftUretimRecetesi) {
        // The product with its name, and the quantity the recipe makes.
        MetinYaz(aStokKod, b.aStokKod);
        f.StokKaydi = {};
        aStokAdi->SetCaption(Kitaplik::StokKaydiOku(b.aStokKod, 0, f.StokKaydi) ? f.StokKaydi.Stok_Adi
                                                                                : QString());
        // Blank text stays blank in the field and does not turn into a quantity of zero.
        const double miktar = Donusumler::VarDoubleDef(Variant(b.aUretimMiktari));
        aUretimMiktari->SetEditValue(b.aUretimMiktari.trimmed().isEmpty() ? Variant::null()
                                                                          : Variant(miktar));
    } else
        f.Odeme.aOdemeSekli->SetItemIndex(std::clamp(b.aOdemeSekli, 0, 3));
    f.Odeme.Oku(b);
    // A converted document starts with an empty first note unless it has one of these two
    // conversion codes. The second and third notes below are carried over in each case.
    if (!Donusum || f.DonusumIslemTurKodu == 13 || f.DonusumIslemTurKodu == 11)
        f.Ek.aNotlar1_GY->SetEditValue(b.aNotlar1_GY);
    else
        f.Ek.aNotlar1_GY->SetEditValue(Variant::null());
    aTakipNo->SetEditValue(b.aTakipKodu);
    MetinYaz(aPlasiyerKodu, b.aPlasiyerKodu);
    if (!b.aIslemTarihi.isEmpty()) aIslemTarihi->SetDate(b.aIslemTarihi);
    f.Ek.aNotlar2_GY->SetEditValue(b.aNotlar2_GY);
    f.Ek.aNotlar3_GY->SetEditValue(b.aNotlar3_GY);
    f.SiparisSevkiyatTuru = b.SiparisSevkiyatTuru;
    f.SiparisOdemeSekli = b.SiparisOdemeSekli;
    // These fields are touched for offers only; on the other types they keep what they hold.
    if (f.TeklifMi()) {
        aOdemeKosulu->SetItemIndex(b.aOdemeKosulu);
        aGecerlilikGunu->SetEditValue(Donusumler::VarTamsayiDef(Variant(b.aGecerlilikGunu)));
        f.Ek.aGenelSartlar->SetEditValue(b.aGenelSartlar);
        f.Ek.aOdemeSartlari->SetEditValue(b.aOdemeSartlari);
        f.Ek.aOzelAciklamalar->SetEditValue(b.aOzelBeyanlar);
        aSonDurum->SetEditValue(b.aSonDurum);
        if (!b.aTerminTarihi.isEmpty()) aTerminTarihi->SetDate(b.aTerminTarihi);
        f.Ek.aTeslimYeri->SetEditValue(b.aTeslimYeri);
    }
    if (f.FrameTipi() == ftSairGiris) aStokGirisTuru->SetItemIndex(b.aStokGirisTuru);
    if (f.FrameTipi() == ftSairCikis) aStokCikisTuru->SetItemIndex(b.aStokCikisTuru);
    // In a conversion both depots are left as they stand on the screen.
    if (!Donusum && f.FrameTipi() == ftDepoVirman) {
        MetinYaz(aDepoGiris, b.aDepoGiris);
        MetinYaz(aDepoCikis, b.aDepoCikis);
    }
    // A stored value other than 1 falls back to the first entry.
    f.Alt.aEntegre->SetItemIndex(b.aEntegre == 1 ? 1 : 0);
    f.IptalEdilmis = b.IptalEdilmis;
    // These values belong to the stored document itself: how often it was printed, who saved it
    // last, its approval, profile and UUID. A converted document is a new one, so none of them is
    // taken from the source.
    if (!Donusum) {
        f.Alt.aYazdirmaSayisi->SetCaption(QString::number(b.YazdirmaSayisi));
        f.Alt.aSonKayitEden->SetCaption(IslemBaslik::SonKayitEdenMetni(b.SonKayitEdenKulNo));
        f.Alt.aKurFarki->SetChecked(b.aKurFarki);
        f.Alt.aOnayKontrol->SetItemIndex(b.aOnayKontrol);
        // The profile goes in before the type. aFaturaProfiliPropertiesEditValueChanged derives a
        // type from the profile unless EskiKayitAciliyor is set, so the stored type has to be
        // written last to stand.
        aFaturaProfili->SetEditValue(b.aFaturaProfili);
        f.EBelge.aEFaturaTipi->SetEditValue(b.aEFaturaTipi.isEmpty() ? QStringLiteral("SATIS")
                                                                     : b.aEFaturaTipi);
        f.EBelge.aUUID->SetEditValue(b.aUUID);
    }
    EkBaslikAlanlariniOku(b, Donusum);
    // Set back only after the last field is filled, so the whole method runs with the flag on.
    f.fHesaplaniyor = eski;
}

// ---- lines -----------------------------------------------------------------------------------------

void TSatirParcasi::Yaz(TFaturaEkrani& b) const {
    // The line ids and the transferred quantities travel together with Hesap, since they describe
    // its lines; SatirlariAl takes them back as a set too.
    b.DonusturulecekIslemIDler = f.DonusturulecekIslemIDler;
    b.Hesap = f.Hesap;
    b.grFaturaSatirID = f.grFaturaSatirID;
    b.grAktarilanMiktar = f.grAktarilanMiktar;
}

// Takes the record's lines back to the screen when their number has changed, and returns whether
// it did so. The count is the only test: 3 lines on the screen and 4 in the record are copied,
// while 3 and 3 leave the screen alone whatever the lines hold.
bool TSatirParcasi::SatirlariAl(const TFaturaEkrani& Belge) {
    if (Belge.Hesap.Satirlar.size() == f.Hesap.Satirlar.size()) return false;
    f.Hesap.Satirlar = Belge.Hesap.Satirlar;
    f.grFaturaSatirID = Belge.grFaturaSatirID;
    f.grAktarilanMiktar = Belge.grAktarilanMiktar;
    // The order matters: the currencies and the totals are worked out from the new lines first,
    // and only then are the grid and the totals drawn again.
    f.BelgeDovizleriniAl();
    f.Hesap.AltToplamlariHesapla();
    grFaturaModel->Yenile();
    f.AltToplamlariGoster();
    return true;
}

// ---- totals ----------------------------------------------------------------------------------------

void TToplamParcasi::Goster() const {
    // Rows whose three amounts are all zero are hidden, except these three.
    cxGrid2->setRowCount(0);
    for (const auto& r : f.Hesap.memAltToplamlar) {
        const bool daima = r.Adi == u"Toplam Tutar" || r.Adi == u"K.D.V." || r.Adi == u"Genel Toplam";
        if (!daima && !r.RaporDoviz.raw() && !r.Doviz.raw() && !r.TL.raw()) continue;
        // Rows are added at the end one by one, because skipped totals make the position in the
        // source differ from the row in the grid.
        const int i = cxGrid2->rowCount();
        cxGrid2->insertRow(i);
        Hucre(cxGrid2, i, 0, r.Adi, false);
        // No report rate for the day: the report column is left blank, never the local amount.
        Hucre(cxGrid2, i, 1, f.Hesap.Belge.RaporKuruYok() ? QString() : Para(r.RaporDoviz));
        Hucre(cxGrid2, i, 2, Para(r.Doviz));
        Hucre(cxGrid2, i, 3, Para(r.TL));
    }
    // Nothing is skipped in this table or the two after it, so the row count is set at once and
    // the index serves as the row.
    grKDVDagilimi->setRowCount(int(f.Hesap.memKDVDagilimi.size()));
    for (size_t i = 0; i < f.Hesap.memKDVDagilimi.size(); ++i) {
        const auto& r = f.Hesap.memKDVDagilimi[i];
        // The rate shows decimals only where it has some: 20 stays 20, and 1.5 keeps one place.
        Hucre(grKDVDagilimi, int(i), 0, SysUtils::FormatCurr(QStringLiteral(",0.##"), r.Oran));
        Hucre(grKDVDagilimi, int(i), 1, Para(r.Matrah));
        Hucre(grKDVDagilimi, int(i), 2, Para(r.KDV));
        Hucre(grKDVDagilimi, int(i), 3, Para(r.Matrah_Doviz));
        Hucre(grKDVDagilimi, int(i), 4, Para(r.KDV_Doviz));
    }
    grOTVDagilimi->setRowCount(int(f.Hesap.memOTVDagilimi.size()));
    for (size_t i = 0; i < f.Hesap.memOTVDagilimi.size(); ++i) {
        const auto& r = f.Hesap.memOTVDagilimi[i];
        // The code is shown through its text form and aligned left, as text; the figures beside it
        // use the default right alignment.
        Hucre(grOTVDagilimi, int(i), 0, OTVDagilimiKodMetni(r.Kod), false);
        Hucre(grOTVDagilimi, int(i), 1, SysUtils::FormatCurr(QStringLiteral(",0.##"), r.Oran));
        Hucre(grOTVDagilimi, int(i), 2, Para(r.Matrah));
        Hucre(grOTVDagilimi, int(i), 3, Para(r.OTV));
        Hucre(grOTVDagilimi, int(i), 4, Para(r.Matrah_Doviz));
        Hucre(grOTVDagilimi, int(i), 5, Para(r.OTV_Doviz));
    }
    grMiktarDagilimi->setRowCount(int(f.Hesap.memMiktarDagilimi.size()));
    for (size_t i = 0; i < f.Hesap.memMiktarDagilimi.size(); ++i) {
        Hucre(grMiktarDagilimi, int(i), 0, f.Hesap.memMiktarDagilimi[i].Birim, false);
        Hucre(grMiktarDagilimi, int(i), 1, Sayi8(f.Hesap.memMiktarDagilimi[i].Miktar));
    }
}

// ---- e-document ------------------------------------------------------------------------------------

void TEBelgeParcasi::Yaz(TFaturaEkrani& b) const {
    b.aFaturaProfili = ProfilDegeri(&f);
    // For the boxes, Deger reads the value behind the chosen entry and not the text the user sees,
    // so the record holds codes. Without a choice it gives empty text.
    b.aFaturaTuru = Deger(aFaturaTuru);
    b.aEFaturaTipi = Deger(aEFaturaTipi);
    b.aKDVIstisnaSebebi = Deger(aKDVIstisnaSebebi);
    b.aOTVIstisnaSebebi = Deger(aOTVIstisnaSebebi);
    b.aIhracKayitliSebebi = Deger(aIhracKayitliSebebi);
    b.aUUID = aUUID->EditText().trimmed();
    b.aDonemBaslangic = TarihDegeri(aFaturaDonem1);
    b.aDonemBitis = TarihDegeri(aFaturaDonem2);
    b.aSiparisTarihi = TarihDegeri(aSiparisTarihi);
    b.aDonemAciklama = aDonemAciklama->EditText();
    b.aSiparisNo = aSiparisNo->EditText();
    b.aEArsivOdemeSekli = Deger(aEArsivOdemeSekli);
    b.aEArsivOdemeSekliDigerAciklamasi = aEArsivOdemeSekliDigerAciklamasi->EditText();
    b.aEArsivOdemeAracisiKodu = aEArsivOdemeAracisiKodu->EditText();
    b.aEArsivOdemeTarihi = TarihDegeri(aEArsivOdemeTarihi);
    b.aEArsivGonderimTarihi = TarihDegeri(aEArsivGonderimTarihi);
    b.aEArsivTasiyiciVergiTc = aEArsivTasiyiciTCNo->EditText();
    b.aEArsivTasiyiciUnvani = aEArsivTasiyisiciUnvani->EditText();
    b.aEArsivIrsaliyeYerGecer = aEArsivIrsaliyeYerineGecer->Checked();
}

// Profile, type and UUID are not filled here, although Yaz above reads them; the header's Oku
// writes them, and only for a stored document.
void TEBelgeParcasi::Oku(const TFaturaEkrani& b) {
    aFaturaTuru->SetEditValue(b.aFaturaTuru.isEmpty() ? Variant::null() : Variant(b.aFaturaTuru));
    TarihYaz(aFaturaDonem1, b.aDonemBaslangic);
    TarihYaz(aFaturaDonem2, b.aDonemBitis);
    MetinYaz(aDonemAciklama, b.aDonemAciklama);
    TarihYaz(aSiparisTarihi, b.aSiparisTarihi);
    MetinYaz(aSiparisNo, b.aSiparisNo);
    // The form first: a form other than "Diğer" clears the text that goes with it.
    aEArsivOdemeSekli->SetEditValue(b.aEArsivOdemeSekli.isEmpty() ? Variant::null()
                                                                  : Variant(b.aEArsivOdemeSekli));
    MetinYaz(aEArsivOdemeSekliDigerAciklamasi, b.aEArsivOdemeSekliDigerAciklamasi);
    aOTVIstisnaSebebi->SetEditValue(b.aOTVIstisnaSebebi);
    aKDVIstisnaSebebi->SetEditValue(b.aKDVIstisnaSebebi);
    aIhracKayitliSebebi->SetEditValue(b.aIhracKayitliSebebi);
    TarihYaz(aEArsivGonderimTarihi, b.aEArsivGonderimTarihi);
    MetinYaz(aEArsivTasiyiciTCNo, b.aEArsivTasiyiciVergiTc);
    MetinYaz(aEArsivTasiyisiciUnvani, b.aEArsivTasiyiciUnvani);
    TarihYaz(aEArsivOdemeTarihi, b.aEArsivOdemeTarihi);
    // This code also has to come after the payment form, because a form other than 1 clears it in
    // the form's change handler.
    aEArsivOdemeAracisiKodu->SetEditValue(
        b.aEArsivOdemeAracisiKodu.isEmpty() ? Variant::null() : Variant(b.aEArsivOdemeAracisiKodu));
    aEArsivIrsaliyeYerineGecer->SetChecked(b.aEArsivIrsaliyeYerGecer);
}

void TEBelgeParcasi::KDVIstisnaListesiDoldur() {
    // The choice is written back with change events on, unlike in the two lists below.
    SebepListesiDoldur(aKDVIstisnaSebebi, KDVIstisnaSebepleri(), false);
}

void TEBelgeParcasi::OTVIstisnaListesiDoldur() {
    SebepListesiDoldur(aOTVIstisnaSebebi, OTVIstisnaSebepleri(), true);
}

void TEBelgeParcasi::IhracKayitliSebepListesiDoldur() {
    SebepListesiDoldur(aIhracKayitliSebebi, IhracKayitliSebepleri(), true);
}
// ---- the offer tabs' templates and the import and export files ---------------------------------------

void TEkAlanParcasi::SablonUygula(KodGirisi::TvxKodEdit* Kod, TvxLabel* Ad, TvxMemo* Metin, TGrupTuru Tur) {
    Kitaplik::TGrupKaydi kayit;
    // A code without a template clears the name and leaves the text alone. A template that is
    // found replaces the text, and one with no text of its own empties the memo.
    if (!Kitaplik::GrupKaydiOku(Variant(Kod->EditText().trimmed()), 1, Tur, kayit)) {
        Ad->SetCaption(QString());
        return;
    }
    Metin->SetEditValue(Variant::null());
    Ad->SetCaption(kayit.GrupAdi);
    Metin->SetEditValue(kayit.GENIS_ACIKLAMA.isEmpty() ? Variant::null() : Variant(kayit.GENIS_ACIKLAMA));
}

// Leaving the field has three outcomes: a known code puts in its template, an empty one clears the
// name, and an unknown one opens the list with the typed code.
void TEkAlanParcasi::SablonKoduCikis(KodGirisi::TvxKodEdit* Kod, TvxLabel* Ad, TvxMemo* Metin,
                                     TGrupTuru Tur) {
    const QString kod = Kod->EditText().trimmed();
    Kitaplik::TGrupKaydi k;
    if (!kod.isEmpty() && !Kitaplik::GrupKaydiOku(Variant(kod), 1, Tur, k)) {
        // The focus goes back first, so a user who closes the list without choosing is at the code
        // that was not found.
        FrameKontrolunuOdakla(Kod);
        SablonListedenSec(Kod, Ad, Metin, Tur);
        return;
    }
    // An empty code clears only the name: the text typed in the tab stays.
    SablonUygula(Kod, Ad, Metin, Tur);
}

void TEkAlanParcasi::SablonListedenSec(KodGirisi::TvxKodEdit* Kod, TvxLabel* Ad, TvxMemo* Metin,
                                       TGrupTuru Tur) {
    QString secilen;
    // Closing the list without a choice changes nothing: code, name and text stay as they were.
    if (!ListedenSec(KodGirisi::slGrup, Tur, Kod->EditText().trimmed(), secilen)) return;
    MetinYaz(Kod, secilen);
    SablonUygula(Kod, Ad, Metin, Tur);
}

// The three template fields share one path for leaving and one for the button; only the controls
// and the group type differ, and the group type must match between the two handlers of a field.
void TEkAlanParcasi::aGenelSartlarSablonuExit() {
    SablonKoduCikis(aGenelSartlarSablonu, aGenelSartlarSablonuAdi, aGenelSartlar, gtSablonGenelSartlar);
}

void TEkAlanParcasi::aOdemeSartlariSablonuExit() {
    SablonKoduCikis(aOdemeSartlariSablonu, aOdemeSartlariSablonuAdi, aOdemeSartlari, gtSablonOdemeSartlari);
}

void TEkAlanParcasi::aOzelAciklamaSablonExit() {
    SablonKoduCikis(aOzelAciklamaSablon, aOzelAciklamaSablonAdi, aOzelAciklamalar, gtSablonOzelAciklamalar);
}

void TEkAlanParcasi::aGenelSartlarSablonuPropertiesButtonClick() {
    SablonListedenSec(aGenelSartlarSablonu, aGenelSartlarSablonuAdi, aGenelSartlar, gtSablonGenelSartlar);
}

void TEkAlanParcasi::aOdemeSartlariSablonuPropertiesButtonClick() {
    SablonListedenSec(aOdemeSartlariSablonu, aOdemeSartlariSablonuAdi, aOdemeSartlari, gtSablonOdemeSartlari);
}

void TEkAlanParcasi::aOzelAciklamaSablonPropertiesButtonClick() {
    SablonListedenSec(aOzelAciklamaSablon, aOzelAciklamaSablonAdi, aOzelAciklamalar, gtSablonOzelAciklamalar);
}

// Tip is 0 for the import file and 1 for the export file. It picks the field and the record kept
// for it, and also goes to the database read, so the two numbers must keep this meaning.
void TEkAlanParcasi::DosyaAlaniCikis(int Tip) {
    KodGirisi::TvxKodEdit* e = Tip == 0 ? aIthalatDosya : aIhracatDosya;
    Kitaplik::TIthalatIhracatKaydi& kayit = Tip == 0 ? IthalatKaydi : IhracatKaydi;
    const QString no = e->EditText().trimmed();
    // An empty field clears its own record only; the other kind's file stays.
    if (no.isEmpty()) {
        kayit = {};
        return;
    }
    // A number that cannot be found opens the list, which calls back here only after a choice that
    // reads.
    if (!Kitaplik::IthalatIhracatKaydiOku(no, Tip, kayit)) {
        DosyaListedenSec(Tip);
        return;
    }
    // The number as stored replaces the typed one, so the field and the record agree.
    MetinYaz(e, kayit.DOSYA_NO);
    // The other kind's file goes.
    MetinYaz(Tip == 0 ? aIhracatDosya : aIthalatDosya, QString());
    (Tip == 0 ? IhracatKaydi : IthalatKaydi) = {};
}

void TEkAlanParcasi::DosyaListedenSec(int Tip) {
    KodGirisi::TvxKodEdit* e = Tip == 0 ? aIthalatDosya : aIhracatDosya;
    QString no;
    Kitaplik::TIthalatIhracatKaydi k;
    // Only a file that reads is written in, so leaving the field again cannot open the list again.
    if (ListedenSec(KodGirisi::slIthalatIhracat, Tip, e->EditText().trimmed(), no) &&
        Kitaplik::IthalatIhracatKaydiOku(no, Tip, k)) {
        MetinYaz(e, k.DOSYA_NO);
        // k served only for the check above. This call reads the file again into the kept record
        // and clears the other kind, just as if the number had been typed.
        DosyaAlaniCikis(Tip);
    }
    // The focus returns to the field after a choice and after a cancel alike.
    FrameKontrolunuOdakla(e);
}

void TEkAlanParcasi::aIthalatDosyaExit() {
    DosyaAlaniCikis(0);
}

void TEkAlanParcasi::aIhracatDosyaExit() {
    DosyaAlaniCikis(1);
}

void TEkAlanParcasi::aIthalatDosyaPropertiesButtonClick() {
    DosyaListedenSec(0);
}

void TEkAlanParcasi::aIhracatDosyaPropertiesButtonClick() {
    DosyaListedenSec(1);
}

void TEBelgeParcasi::aEArsivOdemeSekliPropertiesEditValueChanged() {
    const QString s = aEArsivOdemeSekli->EditValue().isNullOrEmpty()
                          ? QString()
                          : aEArsivOdemeSekli->EditValue().toString();
    // Yaz reads both fields whether they are visible or not, so a field about to be hidden is
    // emptied first. Otherwise, text typed for form 97 would still be saved after a change to form
    // 1.
    if (s != u"97") aEArsivOdemeSekliDigerAciklamasi->SetEditValue(Variant::null());
    if (s != u"1") aEArsivOdemeAracisiKodu->SetEditValue(Variant::null());
    aEArsivOdemeSekliDigerAciklamasi->setVisible(s == u"97");
    aEArsivOdemeAracisiKodu->setVisible(s == u"1");
}

void TEBelgeParcasi::aEFaturaTipiPropertiesChange() {
    const QString t =
        aEFaturaTipi->EditValue().isNullOrEmpty() ? QString() : aEFaturaTipi->EditValue().toString();
    aKDVIstisnaSebebi->setVisible(t == u"ISTISNA");
    aOTVIstisnaSebebi->setVisible(t == u"ISTISNA");
    // The list is built again each time the type becomes ISTISNA; SebepListesiDoldur keeps the
    // reason already chosen.
    if (t == u"ISTISNA") KDVIstisnaListesiDoldur();
    aIhracKayitliSebebi->setVisible(t == u"IHRACKAYITLI");
    if (t == u"IHRACKAYITLI") IhracKayitliSebepListesiDoldur();
}

void TEBelgeParcasi::aFaturaProfiliPropertiesEditValueChanged() {
    // While a stored record is being opened its own number, type and reason must stand, so nothing
    // is derived from the profile.
    if (f.EskiKayitAciliyor) return;
    const QString p = ProfilDegeri(&f);
    // The number is left to the integrator only when a profile is chosen and Entegrator() holds.
    // The field is then emptied, disabled and shows "Otomatik"; otherwise it is opened for typing
    // and keeps its text.
    const bool otomatik = !p.isEmpty() && Entegrator();
    f.Bas.aFaturaNo->Properties()->Nullstring = otomatik ? QStringLiteral("Otomatik") : QString();
    if (otomatik) MetinYaz(f.Bas.aFaturaNo, QString());
    f.Bas.aFaturaNo->setEnabled(!otomatik);
    // These two profiles fix the type at ISTISNA, with reason 301 for IHRACAT and 501 for
    // YOLCUBERABERFATURA, and lock both boxes. Another profile, or none, gives SATIS with no
    // reason and leaves both boxes open.
    const bool istisna = p == u"IHRACAT" || p == u"YOLCUBERABERFATURA";
    // The type is set before the reason: its change handler fills the reason list for ISTISNA, so
    // the code written next has an entry to match.
    aEFaturaTipi->SetEditValue(istisna ? QStringLiteral("ISTISNA") : QStringLiteral("SATIS"));
    aKDVIstisnaSebebi->SetEditValue(p == u"YOLCUBERABERFATURA" ? Variant(QStringLiteral("501"))
                                    : p == u"IHRACAT"          ? Variant(QStringLiteral("301"))
                                                               : Variant::null());
    aKDVIstisnaSebebi->setEnabled(!istisna);
    aEFaturaTipi->setEnabled(!istisna);
    // These line columns are shown for the IHRACAT profile alone. They are found by name, so
    // renaming a column in the grid means changing it here as well.
    for (const char* ad : {"grFaturaGTIP", "grFaturaKABIN_MARKASI", "grFaturaKABIN_CINSI",
                           "grFaturaKABIN_ADEDI", "grFaturaKABIN_NUMARASI", "grFaturaTESLIM_SEKLI",
                           "grFaturaGUMRUK_TAKIP_NO", "grFaturaGONDERIM_SEKLI", "grFaturaTESLIM_ODEME_ULKE",
                           "grFaturaTESLIM_ODEME_SEHIR", "grFaturaTESLIM_ODEME_ILCE"})
        f.Kalemler.grFatura->setColumnHidden(SutunIndeksi(QLatin1String(ad)), p != u"IHRACAT");
}

} // namespace FaturaEkrani
