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
    return f->aFaturaProfili->EditValue().isNullOrEmpty() ? QString()
                                                          : f->aFaturaProfili->EditValue().toString();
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
    b.aCariKodu = f.aCariKodu_BH->EditText().trimmed();
    b.aCariUnvani = f.CariKaydi.Unvani;
    b.aFaturaNo = f.aFaturaNo->EditText().trimmed();
    b.BelgeNoProgramdan = b.IslemID < 1 && !b.aFaturaNo.isEmpty() && b.aFaturaNo == f.OnerilenBelgeNo;
    b.aIrsaliyeNo = f.aIrsaliyeNo->EditText().trimmed();
    b.aSaat = f.aSaat->EditText();
    b.aTarih = TarihDegeri(f.aTarih);
    b.aIrsaliyeTarihi = TarihDegeri(f.aIrsaliyeTarihi);
    b.aVade = TarihDegeri(f.aVadesi);
    b.aTeslimTarihi = TarihDegeri(f.aTeslimTarihi);
    b.aIslemTarihi = TarihDegeri(f.aIslemTarihi);
    b.aVadeGunSayisi = int(f.aVadeGunSayisi->Value().toDouble());
    b.aAciklama = f.aAciklama->EditText();
    b.aTakipKodu = f.aTakipNo->EditText();
    b.aPlasiyerKodu = f.aPlasiyerKodu->EditText().trimmed();
    b.aTeslimCariKodu = f.aTeslimCariKodu->EditText().trimmed();
    b.aCariAdresKodu =
        f.aAdresKodu->isHidden() || Deger(f.aAdresKodu) == u"Merkez" ? QString() : Deger(f.aAdresKodu);
    b.aDepo = f.aDepo->EditText().trimmed();
    b.aDepoGiris = f.aDepoGiris->EditText().trimmed();
    b.aDepoCikis = f.aDepoCikis->EditText().trimmed();
    b.aStokKod = f.aStokKod->EditText().trimmed();
    b.aUretimMiktari = f.aUretimMiktari->EditText();
    b.aStokGirisTuru = f.FrameTipi() == ftSairGiris ? f.aStokGirisTuru->ItemIndex() : -1;
    b.aStokCikisTuru = f.FrameTipi() == ftSairCikis ? f.aStokCikisTuru->ItemIndex() : -1;
    b.aIthalatDosya = f.aIthalatDosya->EditText().trimmed();
    b.aIhracatDosya = f.aIhracatDosya->EditText().trimmed();
    b.aGumrukBeyanNo = f.aGumrukBeyanNo->EditText().trimmed();
    for (size_t n = 0; n < f.erOzelKod.size(); ++n)
        b.erOzelKod[n] = f.erOzelKod[n]->EditText().trimmed();
    for (size_t n = 0; n < 3; ++n) {
        b.erOzelTarih[n] = TarihDegeri(f.erOzelTarih[n]);
        b.erOzelTutar[n] = f.erOzelTutar[n]->Value();
    }
    b.aNotlar1_GY = f.aNotlar1_GY->EditText();
    b.aNotlar2_GY = f.aNotlar2_GY->EditText();
    b.aNotlar3_GY = f.aNotlar3_GY->EditText();
    b.aHatirlatma = f.aHatirlat->ItemIndex() == 1;
    b.aHatirlatmaZamani = f.aHatirlatmaZamani->EditText();
    b.aSatisTuru = std::max(0, f.aSatisTuru->ItemIndex());
    b.aEntegre = f.aEntegre->ItemIndex();
    b.aEntegreMetni = f.aEntegre->EditText();
    b.aKurFarki = f.aKurFarki->Checked();
    b.aOnayKontrol = std::max(0, f.aOnayKontrol->ItemIndex());
    b.SiparisSevkiyatTuru = f.SiparisSevkiyatTuru;
    b.SiparisOdemeSekli = f.SiparisOdemeSekli;
    b.aOdemeKosulu = std::max(0, f.aOdemeKosulu->ItemIndex());
    b.aGecerlilikGunu = f.aGecerlilikGunu->EditText();
    b.aGenelSartlar = f.aGenelSartlar->EditText();
    b.aOdemeSartlari = f.aOdemeSartlari->EditText();
    b.aOzelBeyanlar = f.aOzelAciklamalar->EditText();
    b.aSonDurum = Donusumler::VarTamsayi(f.aSonDurum->EditValue());
    b.aTerminTarihi = TarihDegeri(f.aTerminTarihi);
    b.aTeslimYeri = f.aTeslimYeri->EditText();
    b.aSevkiyatTuru = f.aSevkiyatSekli->EditText().trimmed();
    b.aKurumIciNot = f.aKurumIciNot->EditText().trimmed();
    b.OdemeSekliniKontrolEt = f.OdemeSekliniKontrolEt;
    b.CariHesapGirisiKontrolEt = f.CariHesapGirisiKontrolEt;
    b.IptalEdilmis = f.IptalEdilmis;
    // A stored document changed on the screen is confirmed before it is written over.
    b.AktifEkranDegisti = b.IslemID > 0 && f.FrameKontrol1->GetModified();
    b.EFaturaMukellefiUyarisi = !f.CerceveBaslik1->isHidden();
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
        if (!b.aTarih.isEmpty()) f.aTarih->SetDate(b.aTarih);
        MetinYaz(f.aFaturaNo, b.aFaturaNo);
    } else {
        f.aTarih->SetDate(SistemTarihi());
    }
    if (!b.aIrsaliyeTarihi.isEmpty()) f.aIrsaliyeTarihi->SetDate(b.aIrsaliyeTarihi);
    f.aSaat->SetEditValue(b.aSaat);
    MetinYaz(f.aIrsaliyeNo, b.aIrsaliyeNo);
    if (!Donusum) {
        if (!b.aVade.isEmpty() && b.aVadeGunSayisi > 0)
            f.aVadeGunSayisi->SetEditValue(Currency(b.aVadeGunSayisi));
        if (!b.aVade.isEmpty()) f.aVadesi->SetDate(b.aVade);
    } else if (f.DonusumIslemTurKodu == 21 || f.DonusumIslemTurKodu == 22 || f.DonusumIslemTurKodu == 133 ||
               f.DonusumIslemTurKodu == 134) {
        f.aVadesi->SetDate(b.aVade);
        f.aVadeGunSayisi->SetEditValue(Currency(int(std::lround(double(b.aVade) - double(SistemTarihi())))));
    } else {
        // The source's term, counted from today.
        const int gun = b.aVade.isEmpty() ? 0 : int(std::lround(double(b.aVade) - double(b.aTarih)));
        f.aVadeGunSayisi->SetEditValue(Currency(gun));
        f.aVadesi->SetDate(TDateTime(double(SistemTarihi()) + gun));
    }
    MetinYaz(f.aDepo, b.aDepo);
    if (!b.aTeslimTarihi.isEmpty()) f.aTeslimTarihi->SetDate(b.aTeslimTarihi);
    if (!Donusum) f.aAciklama->SetEditValue(b.aAciklama);
    if (!Donusum || IlkKaynak) {
        const auto& d = b.Hesap.Belge;
        f.aOrjinalDoviz->SetItemIndex(d.aOrjinalDoviz == 1 ? 1 : 0);
        f.aDovizCinsi->SetItemIndex(std::max(0, f.aDovizCinsi->Properties()->IndexOfValue(d.aDovizCinsi)));
        f.aDovizKuru->SetEditValue(d.aDovizKuru.toDouble());
        f.aDovizCinsiRapor->SetItemIndex(
            std::max(0, f.aDovizCinsiRapor->Properties()->IndexOfValue(d.aDovizCinsiRapor)));
        f.aDovizKuruRapor->SetEditValue(d.aDovizKuruRapor.toDouble());
    }
    for (size_t n = 0; n < f.erOzelKod.size(); ++n)
        MetinYaz(f.erOzelKod[n], b.erOzelKod[n]);
    for (size_t n = 0; n < 3; ++n) {
        TarihYaz(f.erOzelTarih[n], b.erOzelTarih[n]);
        f.erOzelTutar[n]->SetEditValue(b.erOzelTutar[n]);
    }
    f.aIthalatDosya->SetEditValue(b.aIthalatDosya);
    f.aIhracatDosya->SetEditValue(b.aIhracatDosya);
    f.aGumrukBeyanNo->SetEditValue(b.aGumrukBeyanNo);
    for (size_t n = 0; n < 8; ++n) {
        const auto& oran = b.Hesap.aIskOran[n];
        f.aIskOran[n]->SetEditValue(oran && oran->raw() ? Variant(*oran) : Variant::null());
    }
    f.aISKtutar->SetEditValue(b.Hesap.aISKtutar ? Variant(*b.Hesap.aISKtutar) : Variant::null());
    if (f.FrameTipi() == ftUretimRecetesi) {
        // The product with its name, and the quantity the recipe makes.
        MetinYaz(f.aStokKod, b.aStokKod);
        f.StokKaydi = {};
        f.aStokAdi->SetCaption(Kitaplik::StokKaydiOku(b.aStokKod, 0, f.StokKaydi) ? f.StokKaydi.Stok_Adi
                                                                                  : QString());
        const double miktar = Donusumler::VarDoubleDef(Variant(b.aUretimMiktari));
        f.aUretimMiktari->SetEditValue(b.aUretimMiktari.trimmed().isEmpty() ? Variant::null()
                                                                            : Variant(miktar));
    } else
        f.aOdemeSekli->SetItemIndex(std::clamp(b.aOdemeSekli, 0, 3));
    f.OdemeParcasi.Oku(b);
    if (!Donusum || f.DonusumIslemTurKodu == 13 || f.DonusumIslemTurKodu == 11)
        f.aNotlar1_GY->SetEditValue(b.aNotlar1_GY);
    else
        f.aNotlar1_GY->SetEditValue(Variant::null());
    f.aTakipNo->SetEditValue(b.aTakipKodu);
    MetinYaz(f.aPlasiyerKodu, b.aPlasiyerKodu);
    if (!b.aIslemTarihi.isEmpty()) f.aIslemTarihi->SetDate(b.aIslemTarihi);
    f.aNotlar2_GY->SetEditValue(b.aNotlar2_GY);
    f.aNotlar3_GY->SetEditValue(b.aNotlar3_GY);
    f.SiparisSevkiyatTuru = b.SiparisSevkiyatTuru;
    f.SiparisOdemeSekli = b.SiparisOdemeSekli;
    if (f.TeklifMi()) {
        f.aOdemeKosulu->SetItemIndex(b.aOdemeKosulu);
        f.aGecerlilikGunu->SetEditValue(Donusumler::VarTamsayiDef(Variant(b.aGecerlilikGunu)));
        f.aGenelSartlar->SetEditValue(b.aGenelSartlar);
        f.aOdemeSartlari->SetEditValue(b.aOdemeSartlari);
        f.aOzelAciklamalar->SetEditValue(b.aOzelBeyanlar);
        f.aSonDurum->SetEditValue(b.aSonDurum);
        if (!b.aTerminTarihi.isEmpty()) f.aTerminTarihi->SetDate(b.aTerminTarihi);
        f.aTeslimYeri->SetEditValue(b.aTeslimYeri);
    }
    if (f.FrameTipi() == ftSairGiris) f.aStokGirisTuru->SetItemIndex(b.aStokGirisTuru);
    if (f.FrameTipi() == ftSairCikis) f.aStokCikisTuru->SetItemIndex(b.aStokCikisTuru);
    if (!Donusum && f.FrameTipi() == ftDepoVirman) {
        MetinYaz(f.aDepoGiris, b.aDepoGiris);
        MetinYaz(f.aDepoCikis, b.aDepoCikis);
    }
    f.aEntegre->SetItemIndex(b.aEntegre == 1 ? 1 : 0);
    f.IptalEdilmis = b.IptalEdilmis;
    if (!Donusum) {
        f.aYazdirmaSayisi->SetCaption(QString::number(b.YazdirmaSayisi));
        f.aSonKayitEden->SetCaption(IslemBaslik::SonKayitEdenMetni(b.SonKayitEdenKulNo));
        f.aKurFarki->SetChecked(b.aKurFarki);
        f.aOnayKontrol->SetItemIndex(b.aOnayKontrol);
        f.aFaturaProfili->SetEditValue(b.aFaturaProfili);
        f.aEFaturaTipi->SetEditValue(b.aEFaturaTipi.isEmpty() ? QStringLiteral("SATIS") : b.aEFaturaTipi);
        f.aUUID->SetEditValue(b.aUUID);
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
    f.grFaturaModel->Yenile();
    f.AltToplamlariGoster();
    return true;
}

// ---- totals ----------------------------------------------------------------------------------------

void TToplamParcasi::Goster() const {
    // Rows whose three amounts are all zero are hidden, except these three.
    f.cxGrid2->setRowCount(0);
    for (const auto& r : f.Hesap.memAltToplamlar) {
        const bool daima = r.Adi == u"Toplam Tutar" || r.Adi == u"K.D.V." || r.Adi == u"Genel Toplam";
        if (!daima && !r.RaporDoviz.raw() && !r.Doviz.raw() && !r.TL.raw()) continue;
        const int i = f.cxGrid2->rowCount();
        f.cxGrid2->insertRow(i);
        Hucre(f.cxGrid2, i, 0, r.Adi, false);
        // No report rate for the day: the report column is left blank, never the local amount.
        Hucre(f.cxGrid2, i, 1, f.Hesap.Belge.RaporKuruYok() ? QString() : Para(r.RaporDoviz));
        Hucre(f.cxGrid2, i, 2, Para(r.Doviz));
        Hucre(f.cxGrid2, i, 3, Para(r.TL));
    }
    f.grKDVDagilimi->setRowCount(int(f.Hesap.memKDVDagilimi.size()));
    for (size_t i = 0; i < f.Hesap.memKDVDagilimi.size(); ++i) {
        const auto& r = f.Hesap.memKDVDagilimi[i];
        Hucre(f.grKDVDagilimi, int(i), 0, SysUtils::FormatCurr(QStringLiteral(",0.##"), r.Oran));
        Hucre(f.grKDVDagilimi, int(i), 1, Para(r.Matrah));
        Hucre(f.grKDVDagilimi, int(i), 2, Para(r.KDV));
        Hucre(f.grKDVDagilimi, int(i), 3, Para(r.Matrah_Doviz));
        Hucre(f.grKDVDagilimi, int(i), 4, Para(r.KDV_Doviz));
    }
    f.grOTVDagilimi->setRowCount(int(f.Hesap.memOTVDagilimi.size()));
    for (size_t i = 0; i < f.Hesap.memOTVDagilimi.size(); ++i) {
        const auto& r = f.Hesap.memOTVDagilimi[i];
        Hucre(f.grOTVDagilimi, int(i), 0, OTVDagilimiKodMetni(r.Kod), false);
        Hucre(f.grOTVDagilimi, int(i), 1, SysUtils::FormatCurr(QStringLiteral(",0.##"), r.Oran));
        Hucre(f.grOTVDagilimi, int(i), 2, Para(r.Matrah));
        Hucre(f.grOTVDagilimi, int(i), 3, Para(r.OTV));
        Hucre(f.grOTVDagilimi, int(i), 4, Para(r.Matrah_Doviz));
        Hucre(f.grOTVDagilimi, int(i), 5, Para(r.OTV_Doviz));
    }
    f.grMiktarDagilimi->setRowCount(int(f.Hesap.memMiktarDagilimi.size()));
    for (size_t i = 0; i < f.Hesap.memMiktarDagilimi.size(); ++i) {
        Hucre(f.grMiktarDagilimi, int(i), 0, f.Hesap.memMiktarDagilimi[i].Birim, false);
        Hucre(f.grMiktarDagilimi, int(i), 1, Sayi8(f.Hesap.memMiktarDagilimi[i].Miktar));
    }
}

// ---- e-document ------------------------------------------------------------------------------------

void TEBelgeParcasi::Yaz(TFaturaEkrani& b) const {
    b.aFaturaProfili = ProfilDegeri(&f);
    b.aFaturaTuru = Deger(f.aFaturaTuru);
    b.aEFaturaTipi = Deger(f.aEFaturaTipi);
    b.aKDVIstisnaSebebi = Deger(f.aKDVIstisnaSebebi);
    b.aOTVIstisnaSebebi = Deger(f.aOTVIstisnaSebebi);
    b.aIhracKayitliSebebi = Deger(f.aIhracKayitliSebebi);
    b.aUUID = f.aUUID->EditText().trimmed();
    b.aDonemBaslangic = TarihDegeri(f.aFaturaDonem1);
    b.aDonemBitis = TarihDegeri(f.aFaturaDonem2);
    b.aSiparisTarihi = TarihDegeri(f.aSiparisTarihi);
    b.aDonemAciklama = f.aDonemAciklama->EditText();
    b.aSiparisNo = f.aSiparisNo->EditText();
    b.aEArsivOdemeSekli = Deger(f.aEArsivOdemeSekli);
    b.aEArsivOdemeSekliDigerAciklamasi = f.aEArsivOdemeSekliDigerAciklamasi->EditText();
    b.aEArsivOdemeAracisiKodu = f.aEArsivOdemeAracisiKodu->EditText();
    b.aEArsivOdemeTarihi = TarihDegeri(f.aEArsivOdemeTarihi);
    b.aEArsivGonderimTarihi = TarihDegeri(f.aEArsivGonderimTarihi);
    b.aEArsivTasiyiciVergiTc = f.aEArsivTasiyiciTCNo->EditText();
    b.aEArsivTasiyiciUnvani = f.aEArsivTasiyisiciUnvani->EditText();
    b.aEArsivIrsaliyeYerGecer = f.aEArsivIrsaliyeYerineGecer->Checked();
}

void TEBelgeParcasi::Oku(const TFaturaEkrani& b) {
    f.aFaturaTuru->SetEditValue(b.aFaturaTuru.isEmpty() ? Variant::null() : Variant(b.aFaturaTuru));
    TarihYaz(f.aFaturaDonem1, b.aDonemBaslangic);
    TarihYaz(f.aFaturaDonem2, b.aDonemBitis);
    MetinYaz(f.aDonemAciklama, b.aDonemAciklama);
    TarihYaz(f.aSiparisTarihi, b.aSiparisTarihi);
    MetinYaz(f.aSiparisNo, b.aSiparisNo);
    // The form first: a form other than "Diğer" clears the text that goes with it.
    f.aEArsivOdemeSekli->SetEditValue(b.aEArsivOdemeSekli.isEmpty() ? Variant::null()
                                                                    : Variant(b.aEArsivOdemeSekli));
    MetinYaz(f.aEArsivOdemeSekliDigerAciklamasi, b.aEArsivOdemeSekliDigerAciklamasi);
    f.aOTVIstisnaSebebi->SetEditValue(b.aOTVIstisnaSebebi);
    f.aKDVIstisnaSebebi->SetEditValue(b.aKDVIstisnaSebebi);
    f.aIhracKayitliSebebi->SetEditValue(b.aIhracKayitliSebebi);
    TarihYaz(f.aEArsivGonderimTarihi, b.aEArsivGonderimTarihi);
    MetinYaz(f.aEArsivTasiyiciTCNo, b.aEArsivTasiyiciVergiTc);
    MetinYaz(f.aEArsivTasiyisiciUnvani, b.aEArsivTasiyiciUnvani);
    TarihYaz(f.aEArsivOdemeTarihi, b.aEArsivOdemeTarihi);
    f.aEArsivOdemeAracisiKodu->SetEditValue(
        b.aEArsivOdemeAracisiKodu.isEmpty() ? Variant::null() : Variant(b.aEArsivOdemeAracisiKodu));
    f.aEArsivIrsaliyeYerineGecer->SetChecked(b.aEArsivIrsaliyeYerGecer);
}

void TEBelgeParcasi::KDVIstisnaListesiDoldur() {
    SebepListesiDoldur(f.aKDVIstisnaSebebi, KDVIstisnaSebepleri(), false);
}

void TEBelgeParcasi::OTVIstisnaListesiDoldur() {
    SebepListesiDoldur(f.aOTVIstisnaSebebi, OTVIstisnaSebepleri(), true);
}

void TEBelgeParcasi::IhracKayitliSebepListesiDoldur() {
    SebepListesiDoldur(f.aIhracKayitliSebebi, IhracKayitliSebepleri(), true);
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
    SablonKoduCikis(aGenelSartlarSablonu, aGenelSartlarSablonuAdi, f.aGenelSartlar, gtSablonGenelSartlar);
}

void TBaslikParcasi::aOdemeSartlariSablonuExit() {
    SablonKoduCikis(aOdemeSartlariSablonu, aOdemeSartlariSablonuAdi, f.aOdemeSartlari, gtSablonOdemeSartlari);
}

void TBaslikParcasi::aOzelAciklamaSablonExit() {
    SablonKoduCikis(aOzelAciklamaSablon, aOzelAciklamaSablonAdi, f.aOzelAciklamalar, gtSablonOzelAciklamalar);
}

void TBaslikParcasi::aGenelSartlarSablonuPropertiesButtonClick() {
    SablonListedenSec(aGenelSartlarSablonu, aGenelSartlarSablonuAdi, f.aGenelSartlar, gtSablonGenelSartlar);
}

void TBaslikParcasi::aOdemeSartlariSablonuPropertiesButtonClick() {
    SablonListedenSec(aOdemeSartlariSablonu, aOdemeSartlariSablonuAdi, f.aOdemeSartlari,
                      gtSablonOdemeSartlari);
}

void TBaslikParcasi::aOzelAciklamaSablonPropertiesButtonClick() {
    SablonListedenSec(aOzelAciklamaSablon, aOzelAciklamaSablonAdi, f.aOzelAciklamalar,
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
    const QString s = f.aEArsivOdemeSekli->EditValue().isNullOrEmpty()
                          ? QString()
                          : f.aEArsivOdemeSekli->EditValue().toString();
    if (s != u"97") f.aEArsivOdemeSekliDigerAciklamasi->SetEditValue(Variant::null());
    if (s != u"1") f.aEArsivOdemeAracisiKodu->SetEditValue(Variant::null());
    f.aEArsivOdemeSekliDigerAciklamasi->setVisible(s == u"97");
    f.aEArsivOdemeAracisiKodu->setVisible(s == u"1");
}

void TEBelgeParcasi::aEFaturaTipiPropertiesChange() {
    const QString t =
        f.aEFaturaTipi->EditValue().isNullOrEmpty() ? QString() : f.aEFaturaTipi->EditValue().toString();
    f.aKDVIstisnaSebebi->setVisible(t == u"ISTISNA");
    f.aOTVIstisnaSebebi->setVisible(t == u"ISTISNA");
    if (t == u"ISTISNA") f.EBelgeParcasi.KDVIstisnaListesiDoldur();
    f.aIhracKayitliSebebi->setVisible(t == u"IHRACKAYITLI");
    if (t == u"IHRACKAYITLI") f.EBelgeParcasi.IhracKayitliSebepListesiDoldur();
}

void TEBelgeParcasi::aFaturaProfiliPropertiesEditValueChanged() {
    if (f.EskiKayitAciliyor) return;
    const QString p = ProfilDegeri(&f);
    const bool otomatik = !p.isEmpty() && Entegrator();
    f.aFaturaNo->Properties()->Nullstring = otomatik ? QStringLiteral("Otomatik") : QString();
    if (otomatik) MetinYaz(f.aFaturaNo, QString());
    f.aFaturaNo->setEnabled(!otomatik);
    const bool istisna = p == u"IHRACAT" || p == u"YOLCUBERABERFATURA";
    f.aEFaturaTipi->SetEditValue(istisna ? QStringLiteral("ISTISNA") : QStringLiteral("SATIS"));
    f.aKDVIstisnaSebebi->SetEditValue(p == u"YOLCUBERABERFATURA" ? Variant(QStringLiteral("501"))
                                      : p == u"IHRACAT"          ? Variant(QStringLiteral("301"))
                                                                 : Variant::null());
    f.aKDVIstisnaSebebi->setEnabled(!istisna);
    f.aEFaturaTipi->setEnabled(!istisna);
    for (const char* ad : {"grFaturaGTIP", "grFaturaKABIN_MARKASI", "grFaturaKABIN_CINSI",
                           "grFaturaKABIN_ADEDI", "grFaturaKABIN_NUMARASI", "grFaturaTESLIM_SEKLI",
                           "grFaturaGUMRUK_TAKIP_NO", "grFaturaGONDERIM_SEKLI", "grFaturaTESLIM_ODEME_ULKE",
                           "grFaturaTESLIM_ODEME_SEHIR", "grFaturaTESLIM_ODEME_ILCE"})
        f.grFatura->setColumnHidden(SutunIndeksi(QLatin1String(ad)), p != u"IHRACAT");
}

} // namespace FaturaEkrani
