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

namespace {

TDateTime TarihDegeri(const TvxDateEdit* e) {
    return e->EditValue().isNullOrEmpty() ? TDateTime() : e->Date();
}

QString Deger(const TcxCustomEdit* e) {
    const Variant v = e->EditValue();
    return v.isNullOrEmpty() ? QString() : v.toString();
}

QString ProfilDegeri(const TFatura* f) {
    return f->Bas.aFaturaProfili->EditValue().isNullOrEmpty() ? QString()
                                                              : f->Bas.aFaturaProfili->EditValue().toString();
}

void TarihYaz(TvxDateEdit* e, const TDateTime& t) {
    if (t.isEmpty())
        e->SetEditValue(Variant::null());
    else
        e->SetDate(t);
}

void MetinYaz(TcxCustomEdit* e, const QString& Metin) {
    e->SetEditValue(Metin.isEmpty() ? Variant::null() : Variant(Metin));
}

// A value the program puts into an editor without its change handler running.
void KilitliYaz(TcxCustomEdit* e, const Variant& Deger) {
    e->LockChangeEvents(true);
    e->SetEditValue(Deger);
    e->LockChangeEvents(false, false);
}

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

QString Para(Currency c) {
    return SysUtils::FormatCurr(QStringLiteral(",0.00;-,0.00"), c);
}

QString Sayi8(double d) {
    return SysUtils::FormatCurr(QStringLiteral(",0.########;-,0.########"), Currency::fromDouble(d));
}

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
    b.aCariKodu = f.Bas.aCariKodu_BH->EditText().trimmed();
    b.aCariUnvani = f.CariKaydi.Unvani;
    b.aFaturaNo = f.Bas.aFaturaNo->EditText().trimmed();
    b.BelgeNoProgramdan = b.IslemID < 1 && !b.aFaturaNo.isEmpty() && b.aFaturaNo == f.OnerilenBelgeNo;
    b.aIrsaliyeNo = f.Bas.aIrsaliyeNo->EditText().trimmed();
    b.aSaat = f.Bas.aSaat->EditText();
    b.aTarih = TarihDegeri(f.Bas.aTarih);
    b.aIrsaliyeTarihi = TarihDegeri(f.Bas.aIrsaliyeTarihi);
    b.aVade = TarihDegeri(f.Bas.aVadesi);
    b.aTeslimTarihi = TarihDegeri(f.Bas.aTeslimTarihi);
    b.aIslemTarihi = TarihDegeri(f.Bas.aIslemTarihi);
    b.aVadeGunSayisi = int(f.Bas.aVadeGunSayisi->Value().toDouble());
    b.aAciklama = f.Bas.aAciklama->EditText();
    b.aTakipKodu = f.Bas.aTakipNo->EditText();
    b.aPlasiyerKodu = f.Bas.aPlasiyerKodu->EditText().trimmed();
    b.aTeslimCariKodu = f.Bas.aTeslimCariKodu->EditText().trimmed();
    b.aCariAdresKodu = f.Bas.aAdresKodu->isHidden() || Deger(f.Bas.aAdresKodu) == u"Merkez"
                           ? QString()
                           : Deger(f.Bas.aAdresKodu);
    b.aDepo = f.Bas.aDepo->EditText().trimmed();
    b.aDepoGiris = f.Bas.aDepoGiris->EditText().trimmed();
    b.aDepoCikis = f.Bas.aDepoCikis->EditText().trimmed();
    b.aStokKod = f.Bas.aStokKod->EditText().trimmed();
    b.aUretimMiktari = f.Bas.aUretimMiktari->EditText();
    b.aStokGirisTuru = f.FrameTipi() == ftSairGiris ? f.Bas.aStokGirisTuru->ItemIndex() : -1;
    b.aStokCikisTuru = f.FrameTipi() == ftSairCikis ? f.Bas.aStokCikisTuru->ItemIndex() : -1;
    b.aIthalatDosya = f.Bas.aIthalatDosya->EditText().trimmed();
    b.aIhracatDosya = f.Bas.aIhracatDosya->EditText().trimmed();
    b.aGumrukBeyanNo = f.Bas.aGumrukBeyanNo->EditText().trimmed();
    for (size_t n = 0; n < f.Bas.erOzelKod.size(); ++n)
        b.erOzelKod[n] = f.Bas.erOzelKod[n]->EditText().trimmed();
    for (size_t n = 0; n < 3; ++n) {
        b.erOzelTarih[n] = TarihDegeri(f.Bas.erOzelTarih[n]);
        b.erOzelTutar[n] = f.Bas.erOzelTutar[n]->Value();
    }
    b.aNotlar1_GY = f.Bas.aNotlar1_GY->EditText();
    b.aNotlar2_GY = f.Bas.aNotlar2_GY->EditText();
    b.aNotlar3_GY = f.Bas.aNotlar3_GY->EditText();
    b.aHatirlatma = f.Bas.aHatirlat->ItemIndex() == 1;
    b.aHatirlatmaZamani = f.Bas.aHatirlatmaZamani->EditText();
    b.aSatisTuru = std::max(0, f.Bas.aSatisTuru->ItemIndex());
    b.aEntegre = f.Bas.aEntegre->ItemIndex();
    b.aEntegreMetni = f.Bas.aEntegre->EditText();
    b.aKurFarki = f.Bas.aKurFarki->Checked();
    b.aOnayKontrol = std::max(0, f.Bas.aOnayKontrol->ItemIndex());
    b.SiparisSevkiyatTuru = f.SiparisSevkiyatTuru;
    b.SiparisOdemeSekli = f.SiparisOdemeSekli;
    b.aOdemeKosulu = std::max(0, f.Bas.aOdemeKosulu->ItemIndex());
    b.aGecerlilikGunu = f.Bas.aGecerlilikGunu->EditText();
    b.aGenelSartlar = f.Bas.aGenelSartlar->EditText();
    b.aOdemeSartlari = f.Bas.aOdemeSartlari->EditText();
    b.aOzelBeyanlar = f.Bas.aOzelAciklamalar->EditText();
    b.aSonDurum = Donusumler::VarTamsayi(f.Bas.aSonDurum->EditValue());
    b.aTerminTarihi = TarihDegeri(f.Bas.aTerminTarihi);
    b.aTeslimYeri = f.Bas.aTeslimYeri->EditText();
    b.aSevkiyatTuru = f.Bas.aSevkiyatSekli->EditText().trimmed();
    b.aKurumIciNot = f.Bas.aKurumIciNot->EditText().trimmed();
    b.OdemeSekliniKontrolEt = f.OdemeSekliniKontrolEt;
    b.CariHesapGirisiKontrolEt = f.CariHesapGirisiKontrolEt;
    b.IptalEdilmis = f.IptalEdilmis;
    // A stored document changed on the screen is confirmed before it is written over.
    b.AktifEkranDegisti = b.IslemID > 0 && f.FrameKontrol1->GetModified();
    b.EFaturaMukellefiUyarisi = !f.Bas.CerceveBaslik1->isHidden();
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
    const bool eski = f.fHesaplaniyor;
    f.fHesaplaniyor = true;
    if (!Donusum) {
        if (!b.aTarih.isEmpty()) f.Bas.aTarih->SetDate(b.aTarih);
        MetinYaz(f.Bas.aFaturaNo, b.aFaturaNo);
    } else {
        f.Bas.aTarih->SetDate(SistemTarihi());
    }
    if (!b.aIrsaliyeTarihi.isEmpty()) f.Bas.aIrsaliyeTarihi->SetDate(b.aIrsaliyeTarihi);
    f.Bas.aSaat->SetEditValue(b.aSaat);
    MetinYaz(f.Bas.aIrsaliyeNo, b.aIrsaliyeNo);
    if (!Donusum) {
        if (!b.aVade.isEmpty() && b.aVadeGunSayisi > 0)
            f.Bas.aVadeGunSayisi->SetEditValue(Currency(b.aVadeGunSayisi));
        if (!b.aVade.isEmpty()) f.Bas.aVadesi->SetDate(b.aVade);
    } else if (f.DonusumIslemTurKodu == 21 || f.DonusumIslemTurKodu == 22 || f.DonusumIslemTurKodu == 133 ||
               f.DonusumIslemTurKodu == 134) {
        f.Bas.aVadesi->SetDate(b.aVade);
        f.Bas.aVadeGunSayisi->SetEditValue(
            Currency(int(std::lround(double(b.aVade) - double(SistemTarihi())))));
    } else {
        // The source's term, counted from today.
        const int gun = b.aVade.isEmpty() ? 0 : int(std::lround(double(b.aVade) - double(b.aTarih)));
        f.Bas.aVadeGunSayisi->SetEditValue(Currency(gun));
        f.Bas.aVadesi->SetDate(TDateTime(double(SistemTarihi()) + gun));
    }
    MetinYaz(f.Bas.aDepo, b.aDepo);
    if (!b.aTeslimTarihi.isEmpty()) f.Bas.aTeslimTarihi->SetDate(b.aTeslimTarihi);
    if (!Donusum) f.Bas.aAciklama->SetEditValue(b.aAciklama);
    if (!Donusum || IlkKaynak) {
        const auto& d = b.Hesap.Belge;
        f.Bas.aOrjinalDoviz->SetItemIndex(d.aOrjinalDoviz == 1 ? 1 : 0);
        f.Bas.aDovizCinsi->SetItemIndex(
            std::max(0, f.Bas.aDovizCinsi->Properties()->IndexOfValue(d.aDovizCinsi)));
        f.Bas.aDovizKuru->SetEditValue(d.aDovizKuru.toDouble());
        f.Bas.aDovizCinsiRapor->SetItemIndex(
            std::max(0, f.Bas.aDovizCinsiRapor->Properties()->IndexOfValue(d.aDovizCinsiRapor)));
        f.Bas.aDovizKuruRapor->SetEditValue(d.aDovizKuruRapor.toDouble());
    }
    for (size_t n = 0; n < f.Bas.erOzelKod.size(); ++n)
        MetinYaz(f.Bas.erOzelKod[n], b.erOzelKod[n]);
    for (size_t n = 0; n < 3; ++n) {
        TarihYaz(f.Bas.erOzelTarih[n], b.erOzelTarih[n]);
        f.Bas.erOzelTutar[n]->SetEditValue(b.erOzelTutar[n]);
    }
    f.Bas.aIthalatDosya->SetEditValue(b.aIthalatDosya);
    f.Bas.aIhracatDosya->SetEditValue(b.aIhracatDosya);
    f.Bas.aGumrukBeyanNo->SetEditValue(b.aGumrukBeyanNo);
    for (size_t n = 0; n < 8; ++n) {
        const auto& oran = b.Hesap.aIskOran[n];
        f.Bas.aIskOran[n]->SetEditValue(oran && oran->raw() ? Variant(*oran) : Variant::null());
    }
    f.Bas.aISKtutar->SetEditValue(b.Hesap.aISKtutar ? Variant(*b.Hesap.aISKtutar) : Variant::null());
    if (f.FrameTipi() == ftUretimRecetesi) {
        // The product with its name, and the quantity the recipe makes.
        MetinYaz(f.Bas.aStokKod, b.aStokKod);
        f.StokKaydi = {};
        f.Bas.aStokAdi->SetCaption(Kitaplik::StokKaydiOku(b.aStokKod, 0, f.StokKaydi) ? f.StokKaydi.Stok_Adi
                                                                                      : QString());
        const double miktar = Donusumler::VarDoubleDef(Variant(b.aUretimMiktari));
        f.Bas.aUretimMiktari->SetEditValue(b.aUretimMiktari.trimmed().isEmpty() ? Variant::null()
                                                                                : Variant(miktar));
    } else
        f.Odeme.aOdemeSekli->SetItemIndex(std::clamp(b.aOdemeSekli, 0, 3));
    f.Odeme.Oku(b);
    if (!Donusum || f.DonusumIslemTurKodu == 13 || f.DonusumIslemTurKodu == 11)
        f.Bas.aNotlar1_GY->SetEditValue(b.aNotlar1_GY);
    else
        f.Bas.aNotlar1_GY->SetEditValue(Variant::null());
    f.Bas.aTakipNo->SetEditValue(b.aTakipKodu);
    MetinYaz(f.Bas.aPlasiyerKodu, b.aPlasiyerKodu);
    if (!b.aIslemTarihi.isEmpty()) f.Bas.aIslemTarihi->SetDate(b.aIslemTarihi);
    f.Bas.aNotlar2_GY->SetEditValue(b.aNotlar2_GY);
    f.Bas.aNotlar3_GY->SetEditValue(b.aNotlar3_GY);
    f.SiparisSevkiyatTuru = b.SiparisSevkiyatTuru;
    f.SiparisOdemeSekli = b.SiparisOdemeSekli;
    if (f.TeklifMi()) {
        f.Bas.aOdemeKosulu->SetItemIndex(b.aOdemeKosulu);
        f.Bas.aGecerlilikGunu->SetEditValue(Donusumler::VarTamsayiDef(Variant(b.aGecerlilikGunu)));
        f.Bas.aGenelSartlar->SetEditValue(b.aGenelSartlar);
        f.Bas.aOdemeSartlari->SetEditValue(b.aOdemeSartlari);
        f.Bas.aOzelAciklamalar->SetEditValue(b.aOzelBeyanlar);
        f.Bas.aSonDurum->SetEditValue(b.aSonDurum);
        if (!b.aTerminTarihi.isEmpty()) f.Bas.aTerminTarihi->SetDate(b.aTerminTarihi);
        f.Bas.aTeslimYeri->SetEditValue(b.aTeslimYeri);
    }
    if (f.FrameTipi() == ftSairGiris) f.Bas.aStokGirisTuru->SetItemIndex(b.aStokGirisTuru);
    if (f.FrameTipi() == ftSairCikis) f.Bas.aStokCikisTuru->SetItemIndex(b.aStokCikisTuru);
    if (!Donusum && f.FrameTipi() == ftDepoVirman) {
        MetinYaz(f.Bas.aDepoGiris, b.aDepoGiris);
        MetinYaz(f.Bas.aDepoCikis, b.aDepoCikis);
    }
    f.Bas.aEntegre->SetItemIndex(b.aEntegre == 1 ? 1 : 0);
    f.IptalEdilmis = b.IptalEdilmis;
    if (!Donusum) {
        f.Bas.aYazdirmaSayisi->SetCaption(QString::number(b.YazdirmaSayisi));
        f.Bas.aSonKayitEden->SetCaption(IslemBaslik::SonKayitEdenMetni(b.SonKayitEdenKulNo));
        f.Bas.aKurFarki->SetChecked(b.aKurFarki);
        f.Bas.aOnayKontrol->SetItemIndex(b.aOnayKontrol);
        f.Bas.aFaturaProfili->SetEditValue(b.aFaturaProfili);
        f.EBelge.aEFaturaTipi->SetEditValue(b.aEFaturaTipi.isEmpty() ? QStringLiteral("SATIS")
                                                                     : b.aEFaturaTipi);
        f.EBelge.aUUID->SetEditValue(b.aUUID);
    }
    EkBaslikAlanlariniOku(b, Donusum);
    f.fHesaplaniyor = eski;
}

// ---- lines -----------------------------------------------------------------------------------------

void TSatirParcasi::Yaz(TFaturaEkrani& b) const {
    b.DonusturulecekIslemIDler = f.DonusturulecekIslemIDler;
    b.Hesap = f.Hesap;
    b.grFaturaSatirID = f.grFaturaSatirID;
    b.grAktarilanMiktar = f.grAktarilanMiktar;
}

bool TSatirParcasi::SatirlariAl(const TFaturaEkrani& Belge) {
    if (Belge.Hesap.Satirlar.size() == f.Hesap.Satirlar.size()) return false;
    f.Hesap.Satirlar = Belge.Hesap.Satirlar;
    f.grFaturaSatirID = Belge.grFaturaSatirID;
    f.grAktarilanMiktar = Belge.grAktarilanMiktar;
    f.BelgeDovizleriniAl();
    f.Hesap.AltToplamlariHesapla();
    f.Kalemler.grFaturaModel->Yenile();
    f.AltToplamlariGoster();
    return true;
}

// ---- totals ----------------------------------------------------------------------------------------

void TToplamParcasi::Goster() const {
    // Rows whose three amounts are all zero are hidden, except these three.
    f.Dip.cxGrid2->setRowCount(0);
    for (const auto& r : f.Hesap.memAltToplamlar) {
        const bool daima = r.Adi == u"Toplam Tutar" || r.Adi == u"K.D.V." || r.Adi == u"Genel Toplam";
        if (!daima && !r.RaporDoviz.raw() && !r.Doviz.raw() && !r.TL.raw()) continue;
        const int i = f.Dip.cxGrid2->rowCount();
        f.Dip.cxGrid2->insertRow(i);
        Hucre(f.Dip.cxGrid2, i, 0, r.Adi, false);
        // No report rate for the day: the report column is left blank, never the local amount.
        Hucre(f.Dip.cxGrid2, i, 1, f.Hesap.Belge.RaporKuruYok() ? QString() : Para(r.RaporDoviz));
        Hucre(f.Dip.cxGrid2, i, 2, Para(r.Doviz));
        Hucre(f.Dip.cxGrid2, i, 3, Para(r.TL));
    }
    f.Dip.grKDVDagilimi->setRowCount(int(f.Hesap.memKDVDagilimi.size()));
    for (size_t i = 0; i < f.Hesap.memKDVDagilimi.size(); ++i) {
        const auto& r = f.Hesap.memKDVDagilimi[i];
        Hucre(f.Dip.grKDVDagilimi, int(i), 0, SysUtils::FormatCurr(QStringLiteral(",0.##"), r.Oran));
        Hucre(f.Dip.grKDVDagilimi, int(i), 1, Para(r.Matrah));
        Hucre(f.Dip.grKDVDagilimi, int(i), 2, Para(r.KDV));
        Hucre(f.Dip.grKDVDagilimi, int(i), 3, Para(r.Matrah_Doviz));
        Hucre(f.Dip.grKDVDagilimi, int(i), 4, Para(r.KDV_Doviz));
    }
    f.Dip.grOTVDagilimi->setRowCount(int(f.Hesap.memOTVDagilimi.size()));
    for (size_t i = 0; i < f.Hesap.memOTVDagilimi.size(); ++i) {
        const auto& r = f.Hesap.memOTVDagilimi[i];
        Hucre(f.Dip.grOTVDagilimi, int(i), 0, OTVDagilimiKodMetni(r.Kod), false);
        Hucre(f.Dip.grOTVDagilimi, int(i), 1, SysUtils::FormatCurr(QStringLiteral(",0.##"), r.Oran));
        Hucre(f.Dip.grOTVDagilimi, int(i), 2, Para(r.Matrah));
        Hucre(f.Dip.grOTVDagilimi, int(i), 3, Para(r.OTV));
        Hucre(f.Dip.grOTVDagilimi, int(i), 4, Para(r.Matrah_Doviz));
        Hucre(f.Dip.grOTVDagilimi, int(i), 5, Para(r.OTV_Doviz));
    }
    f.Dip.grMiktarDagilimi->setRowCount(int(f.Hesap.memMiktarDagilimi.size()));
    for (size_t i = 0; i < f.Hesap.memMiktarDagilimi.size(); ++i) {
        Hucre(f.Dip.grMiktarDagilimi, int(i), 0, f.Hesap.memMiktarDagilimi[i].Birim, false);
        Hucre(f.Dip.grMiktarDagilimi, int(i), 1, Sayi8(f.Hesap.memMiktarDagilimi[i].Miktar));
    }
}

// ---- e-document ------------------------------------------------------------------------------------

void TEBelgeParcasi::Yaz(TFaturaEkrani& b) const {
    b.aFaturaProfili = ProfilDegeri(&f);
    b.aFaturaTuru = Deger(f.EBelge.aFaturaTuru);
    b.aEFaturaTipi = Deger(f.EBelge.aEFaturaTipi);
    b.aKDVIstisnaSebebi = Deger(f.EBelge.aKDVIstisnaSebebi);
    b.aOTVIstisnaSebebi = Deger(f.EBelge.aOTVIstisnaSebebi);
    b.aIhracKayitliSebebi = Deger(f.EBelge.aIhracKayitliSebebi);
    b.aUUID = f.EBelge.aUUID->EditText().trimmed();
    b.aDonemBaslangic = TarihDegeri(f.EBelge.aFaturaDonem1);
    b.aDonemBitis = TarihDegeri(f.EBelge.aFaturaDonem2);
    b.aSiparisTarihi = TarihDegeri(f.EBelge.aSiparisTarihi);
    b.aDonemAciklama = f.EBelge.aDonemAciklama->EditText();
    b.aSiparisNo = f.EBelge.aSiparisNo->EditText();
    b.aEArsivOdemeSekli = Deger(f.EBelge.aEArsivOdemeSekli);
    b.aEArsivOdemeSekliDigerAciklamasi = f.EBelge.aEArsivOdemeSekliDigerAciklamasi->EditText();
    b.aEArsivOdemeAracisiKodu = f.EBelge.aEArsivOdemeAracisiKodu->EditText();
    b.aEArsivOdemeTarihi = TarihDegeri(f.EBelge.aEArsivOdemeTarihi);
    b.aEArsivGonderimTarihi = TarihDegeri(f.EBelge.aEArsivGonderimTarihi);
    b.aEArsivTasiyiciVergiTc = f.EBelge.aEArsivTasiyiciTCNo->EditText();
    b.aEArsivTasiyiciUnvani = f.EBelge.aEArsivTasiyisiciUnvani->EditText();
    b.aEArsivIrsaliyeYerGecer = f.EBelge.aEArsivIrsaliyeYerineGecer->Checked();
}

void TEBelgeParcasi::Oku(const TFaturaEkrani& b) {
    f.EBelge.aFaturaTuru->SetEditValue(b.aFaturaTuru.isEmpty() ? Variant::null() : Variant(b.aFaturaTuru));
    TarihYaz(f.EBelge.aFaturaDonem1, b.aDonemBaslangic);
    TarihYaz(f.EBelge.aFaturaDonem2, b.aDonemBitis);
    MetinYaz(f.EBelge.aDonemAciklama, b.aDonemAciklama);
    TarihYaz(f.EBelge.aSiparisTarihi, b.aSiparisTarihi);
    MetinYaz(f.EBelge.aSiparisNo, b.aSiparisNo);
    // The form first: a form other than "Diğer" clears the text that goes with it.
    f.EBelge.aEArsivOdemeSekli->SetEditValue(b.aEArsivOdemeSekli.isEmpty() ? Variant::null()
                                                                           : Variant(b.aEArsivOdemeSekli));
    MetinYaz(f.EBelge.aEArsivOdemeSekliDigerAciklamasi, b.aEArsivOdemeSekliDigerAciklamasi);
    f.EBelge.aOTVIstisnaSebebi->SetEditValue(b.aOTVIstisnaSebebi);
    f.EBelge.aKDVIstisnaSebebi->SetEditValue(b.aKDVIstisnaSebebi);
    f.EBelge.aIhracKayitliSebebi->SetEditValue(b.aIhracKayitliSebebi);
    TarihYaz(f.EBelge.aEArsivGonderimTarihi, b.aEArsivGonderimTarihi);
    MetinYaz(f.EBelge.aEArsivTasiyiciTCNo, b.aEArsivTasiyiciVergiTc);
    MetinYaz(f.EBelge.aEArsivTasiyisiciUnvani, b.aEArsivTasiyiciUnvani);
    TarihYaz(f.EBelge.aEArsivOdemeTarihi, b.aEArsivOdemeTarihi);
    f.EBelge.aEArsivOdemeAracisiKodu->SetEditValue(
        b.aEArsivOdemeAracisiKodu.isEmpty() ? Variant::null() : Variant(b.aEArsivOdemeAracisiKodu));
    f.EBelge.aEArsivIrsaliyeYerineGecer->SetChecked(b.aEArsivIrsaliyeYerGecer);
}

void TEBelgeParcasi::KDVIstisnaListesiDoldur() {
    SebepListesiDoldur(f.EBelge.aKDVIstisnaSebebi, KDVIstisnaSebepleri(), false);
}

void TEBelgeParcasi::OTVIstisnaListesiDoldur() {
    SebepListesiDoldur(f.EBelge.aOTVIstisnaSebebi, OTVIstisnaSebepleri(), true);
}

void TEBelgeParcasi::IhracKayitliSebepListesiDoldur() {
    SebepListesiDoldur(f.EBelge.aIhracKayitliSebebi, IhracKayitliSebepleri(), true);
}
// ---- the offer tabs' templates and the import and export files ---------------------------------------

void TBaslikParcasi::SablonUygula(KodGirisi::TvxKodEdit* Kod, TvxLabel* Ad, TvxMemo* Metin, TGrupTuru Tur) {
    Kitaplik::TGrupKaydi kayit;
    if (!Kitaplik::GrupKaydiOku(Variant(Kod->EditText().trimmed()), 1, Tur, kayit)) {
        Ad->SetCaption(QString());
        return;
    }
    Metin->SetEditValue(Variant::null());
    Ad->SetCaption(kayit.GrupAdi);
    Metin->SetEditValue(kayit.GENIS_ACIKLAMA.isEmpty() ? Variant::null() : Variant(kayit.GENIS_ACIKLAMA));
}

void TBaslikParcasi::SablonKoduCikis(KodGirisi::TvxKodEdit* Kod, TvxLabel* Ad, TvxMemo* Metin,
                                     TGrupTuru Tur) {
    const QString kod = Kod->EditText().trimmed();
    Kitaplik::TGrupKaydi k;
    if (!kod.isEmpty() && !Kitaplik::GrupKaydiOku(Variant(kod), 1, Tur, k)) {
        FrameKontrolunuOdakla(Kod);
        SablonListedenSec(Kod, Ad, Metin, Tur);
        return;
    }
    // An empty code clears only the name: the text typed in the tab stays.
    SablonUygula(Kod, Ad, Metin, Tur);
}

void TBaslikParcasi::SablonListedenSec(KodGirisi::TvxKodEdit* Kod, TvxLabel* Ad, TvxMemo* Metin,
                                       TGrupTuru Tur) {
    QString secilen;
    if (!ListedenSec(KodGirisi::slGrup, Tur, Kod->EditText().trimmed(), secilen)) return;
    MetinYaz(Kod, secilen);
    SablonUygula(Kod, Ad, Metin, Tur);
}

void TBaslikParcasi::aGenelSartlarSablonuExit() {
    SablonKoduCikis(aGenelSartlarSablonu, aGenelSartlarSablonuAdi, f.Bas.aGenelSartlar, gtSablonGenelSartlar);
}

void TBaslikParcasi::aOdemeSartlariSablonuExit() {
    SablonKoduCikis(aOdemeSartlariSablonu, aOdemeSartlariSablonuAdi, f.Bas.aOdemeSartlari,
                    gtSablonOdemeSartlari);
}

void TBaslikParcasi::aOzelAciklamaSablonExit() {
    SablonKoduCikis(aOzelAciklamaSablon, aOzelAciklamaSablonAdi, f.Bas.aOzelAciklamalar,
                    gtSablonOzelAciklamalar);
}

void TBaslikParcasi::aGenelSartlarSablonuPropertiesButtonClick() {
    SablonListedenSec(aGenelSartlarSablonu, aGenelSartlarSablonuAdi, f.Bas.aGenelSartlar,
                      gtSablonGenelSartlar);
}

void TBaslikParcasi::aOdemeSartlariSablonuPropertiesButtonClick() {
    SablonListedenSec(aOdemeSartlariSablonu, aOdemeSartlariSablonuAdi, f.Bas.aOdemeSartlari,
                      gtSablonOdemeSartlari);
}

void TBaslikParcasi::aOzelAciklamaSablonPropertiesButtonClick() {
    SablonListedenSec(aOzelAciklamaSablon, aOzelAciklamaSablonAdi, f.Bas.aOzelAciklamalar,
                      gtSablonOzelAciklamalar);
}

void TBaslikParcasi::DosyaAlaniCikis(int Tip) {
    KodGirisi::TvxKodEdit* e = Tip == 0 ? aIthalatDosya : aIhracatDosya;
    Kitaplik::TIthalatIhracatKaydi& kayit = Tip == 0 ? IthalatKaydi : IhracatKaydi;
    const QString no = e->EditText().trimmed();
    if (no.isEmpty()) {
        kayit = {};
        return;
    }
    if (!Kitaplik::IthalatIhracatKaydiOku(no, Tip, kayit)) {
        DosyaListedenSec(Tip);
        return;
    }
    MetinYaz(e, kayit.DOSYA_NO);
    // The other kind's file goes.
    MetinYaz(Tip == 0 ? aIhracatDosya : aIthalatDosya, QString());
    (Tip == 0 ? IhracatKaydi : IthalatKaydi) = {};
}

void TBaslikParcasi::DosyaListedenSec(int Tip) {
    KodGirisi::TvxKodEdit* e = Tip == 0 ? aIthalatDosya : aIhracatDosya;
    QString no;
    Kitaplik::TIthalatIhracatKaydi k;
    // Only a file that reads is written in, so leaving the field again cannot open the list again.
    if (ListedenSec(KodGirisi::slIthalatIhracat, Tip, e->EditText().trimmed(), no) &&
        Kitaplik::IthalatIhracatKaydiOku(no, Tip, k)) {
        MetinYaz(e, k.DOSYA_NO);
        DosyaAlaniCikis(Tip);
    }
    FrameKontrolunuOdakla(e);
}

void TBaslikParcasi::aIthalatDosyaExit() {
    DosyaAlaniCikis(0);
}

void TBaslikParcasi::aIhracatDosyaExit() {
    DosyaAlaniCikis(1);
}

void TBaslikParcasi::aIthalatDosyaPropertiesButtonClick() {
    DosyaListedenSec(0);
}

void TBaslikParcasi::aIhracatDosyaPropertiesButtonClick() {
    DosyaListedenSec(1);
}

void TEBelgeParcasi::aEArsivOdemeSekliPropertiesEditValueChanged() {
    const QString s = f.EBelge.aEArsivOdemeSekli->EditValue().isNullOrEmpty()
                          ? QString()
                          : f.EBelge.aEArsivOdemeSekli->EditValue().toString();
    if (s != u"97") f.EBelge.aEArsivOdemeSekliDigerAciklamasi->SetEditValue(Variant::null());
    if (s != u"1") f.EBelge.aEArsivOdemeAracisiKodu->SetEditValue(Variant::null());
    f.EBelge.aEArsivOdemeSekliDigerAciklamasi->setVisible(s == u"97");
    f.EBelge.aEArsivOdemeAracisiKodu->setVisible(s == u"1");
}

void TEBelgeParcasi::aEFaturaTipiPropertiesChange() {
    const QString t = f.EBelge.aEFaturaTipi->EditValue().isNullOrEmpty()
                          ? QString()
                          : f.EBelge.aEFaturaTipi->EditValue().toString();
    f.EBelge.aKDVIstisnaSebebi->setVisible(t == u"ISTISNA");
    f.EBelge.aOTVIstisnaSebebi->setVisible(t == u"ISTISNA");
    if (t == u"ISTISNA") f.EBelge.KDVIstisnaListesiDoldur();
    f.EBelge.aIhracKayitliSebebi->setVisible(t == u"IHRACKAYITLI");
    if (t == u"IHRACKAYITLI") f.EBelge.IhracKayitliSebepListesiDoldur();
}

void TEBelgeParcasi::aFaturaProfiliPropertiesEditValueChanged() {
    if (f.EskiKayitAciliyor) return;
    const QString p = ProfilDegeri(&f);
    const bool otomatik = !p.isEmpty() && Entegrator();
    f.Bas.aFaturaNo->Properties()->Nullstring = otomatik ? QStringLiteral("Otomatik") : QString();
    if (otomatik) MetinYaz(f.Bas.aFaturaNo, QString());
    f.Bas.aFaturaNo->setEnabled(!otomatik);
    const bool istisna = p == u"IHRACAT" || p == u"YOLCUBERABERFATURA";
    f.EBelge.aEFaturaTipi->SetEditValue(istisna ? QStringLiteral("ISTISNA") : QStringLiteral("SATIS"));
    f.EBelge.aKDVIstisnaSebebi->SetEditValue(p == u"YOLCUBERABERFATURA" ? Variant(QStringLiteral("501"))
                                             : p == u"IHRACAT"          ? Variant(QStringLiteral("301"))
                                                                        : Variant::null());
    f.EBelge.aKDVIstisnaSebebi->setEnabled(!istisna);
    f.EBelge.aEFaturaTipi->setEnabled(!istisna);
    for (const char* ad : {"grFaturaGTIP", "grFaturaKABIN_MARKASI", "grFaturaKABIN_CINSI",
                           "grFaturaKABIN_ADEDI", "grFaturaKABIN_NUMARASI", "grFaturaTESLIM_SEKLI",
                           "grFaturaGUMRUK_TAKIP_NO", "grFaturaGONDERIM_SEKLI", "grFaturaTESLIM_ODEME_ULKE",
                           "grFaturaTESLIM_ODEME_SEHIR", "grFaturaTESLIM_ODEME_ILCE"})
        f.Kalemler.grFatura->setColumnHidden(SutunIndeksi(QLatin1String(ad)), p != u"IHRACAT");
}

} // namespace FaturaEkrani
