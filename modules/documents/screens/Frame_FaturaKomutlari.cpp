// The document screen's commands: removing lines, save and save as, the instalment plan, delete,
// the command objects of "Diğer İşlemler", and the reset of the frame's records. Each command asks
// the user's right on the kind's screen when it runs, so the ribbon, the menu and the keys are
// refused alike.
#include "modules/documents/screens/Frame_FaturaKomutlari.h"
#include "modules/documents/screens/Frame_Fatura.h"

#include "core/db/KitaplikSorgu.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/Numaralandirmalar.h"
#include "core/lib/ProgramAyarlari.h"
#include "core/schema/SayacServisi.h"
#include "modules/common/DovizKurlari.h"
#include "modules/documents/BelgeEkranlariArayuzu.h"
#include "modules/documents/BelgeListeleri.h"
#include "modules/documents/BelgeZinciri.h"
#include "modules/documents/SatirDoldurma.h"
#include "modules/documents/SonFiyatlar.h"
#include "modules/documents/screens/BelgeListeDiyaloglari.h"
#include "modules/documents/screens/Form_Taksitlendir.h"
#include "modules/documents/screens/Frame_IslemBaslik.h"
#include "modules/documents/screens/RaporDosyalari.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/BelgeEkranYardimcilari.h"

#include <QAction>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <algorithm>
#include <set>

using namespace FaturaTurleri;

namespace {

// Asks a yes/no question with Varsayilan as the default button. The callers compare the answer
// with dgEvet, so whatever else comes back counts as a refusal.
Kitaplik::TMesajDugmesi Sor(const QString& Metin, const QString& Baslik, Kitaplik::TMesajDugmesi Varsayilan) {
    return Kitaplik::EkranArayuzu().MesajPenceresi(
        Variant(Metin), Baslik, Kitaplik::mrSoru, {Kitaplik::dgEvet, Kitaplik::dgHayir}, Varsayilan, nullptr);
}

using Kitaplik::Bildir;

// The order-line picker on the account's open lines of the order kind, told the lines already on
// the document; true with the state of each chosen line, in the order chosen.
bool SiparisSatirlariniSec(const QString& CariKodu, int SiparisTuru, const QList<int>& Onceden,
                           std::vector<FaturaEkrani::TSiparisKaydi>& Secilenler) {
    TSiparisler_Secim_Listesi_Sanal* d = Siparisler_Secim_Listesi_SanalOrnegi();
    // Emptied first, so that the picker is told only the lines on this document and none from an
    // earlier call.
    d->OncedenSecilenlerListesi.clear();
    for (int id : Onceden)
        d->OncedenSecilenlerListesi << QString::number(id);
    // When the picker returns false, Secilenler is left as the caller passed it.
    if (!d->Execute(CariKodu, QString(), SiparisTuru)) return false;
    for (const QString& s : d->SecilenlerListesi) {
        BelgeListeleri::TSiparisKaydi k;
        FaturaEkrani::TSiparisKaydi r;
        // Both records are fresh for each id, so a line that is not found cannot carry values over
        // from the one before it.
        if (d->SiparisDurumu(s.trimmed().toInt(), k)) {
            r.SatirID = k.SatirID;
            r.CariKodu = k.CariKodu;
            r.SiparisTarihi = k.SiparisTarihi;
            r.StokKodu = k.StokKodu;
            r.SiparisNo = k.SiparisNo;
            r.SiparisDovizCinsi = k.SiparisDovizCinsi;
            r.OrjinalDovizCinsi = k.OrjinalDovizCinsi;
            r.FiyatTL = k.FiyatTL.toDouble();
            r.FiyatDoviz = k.FiyatDoviz.toDouble();
            r.SatirDovizFiyati = k.SatirDovizFiyati.toDouble();
            r.SatirDovizCinsi = k.SatirDovizCinsi;
            // Runs to the size of r's own array, so the picker's record must hold at least as many
            // discount rates.
            for (size_t i = 0; i < r.IskOrani.size(); ++i)
                r.IskOrani[i] = k.IskOrani[i];
            r.ToplamMiktar = k.ToplamMiktar.toDouble();
            r.Gerceklesen = k.Gerceklesen.toDouble();
            r.KalanMiktar = k.KalanMiktar.toDouble();
            r.SatirAciklamasi = k.SatirAciklamasi;
            r.Vade = k.Vade;
            r.VadeGun = k.VadeGun;
        }
        Secilenler.push_back(r); // a line not found has no row id and is passed over
    }
    return true;
}

using ProgramAyarlari::AyarEvet;

} // namespace

// Ties the control's events and the menu actions to the methods below. Meant to run once per
// frame: each bagla call adds one more connection, so a second run would make one click run its
// action twice.
void TFatura::KomutlariKur() {
    FrameKontrol1->OnKomutCikar = [this](QObject*) { FrameKontrol1KomutCikar(); };
    FrameKontrol1->OnKomutKayit = [this](QObject*) { FrameKontrol1KomutKayit(); };
    FrameKontrol1->OnKomutFarkliKayit = [this](QObject*) { FrameKontrol1KomutFarkliKayit(); };
    FrameKontrol1->OnKomutTaksit = [this](QObject*) { FrameKontrol1KomutTaksit(); };
    FrameKontrol1->OnKomutSil = [this](QObject*) { FrameKontrol1KomutSil(); };
    // Dur is handed on by reference, so what the handler writes into it reaches the control that
    // raised the event.
    FrameKontrol1->OnKomutYazdirBasladi = [this](QObject*, bool& Dur) {
        FrameKontrol1KomutYazdirBasladi(Dur);
    };
    FrameKontrol1->OnRaporYazdir = [this](QObject*, TFrameRaporYazdirmaTuru) {
        Komut.FrameKontrol1RaporYazdir();
    };
    FrameKontrol1->OnRaporDegiskenleriniDoldur = [this](QObject*) {
        FrameKontrol1RaporDegiskenleriniDoldur();
    };
    FrameKontrol1->OnKomutYazdirBitti = [this](QObject*) { Komut.FrameKontrol1KomutYazdirBitti(); };
    // An action's failure (the database, a file) is told; it never leaves the event loop.
    auto bagla = [this](QAction* a, std::function<void()> Islem) {
        // Islem is copied into the slot because bagla's parameter is gone by the time the action
        // fires. Naming the frame as the context ends the connection when the frame is destroyed.
        connect(a, &QAction::triggered, this, [Islem] {
            try {
                Islem();
            } catch (const std::exception& e) {
                Kitaplik::EkranArayuzu().MesajPenceresi(Variant(QString::fromUtf8(e.what())),
                                                        QStringLiteral("HATA"), Kitaplik::mrHata,
                                                        {Kitaplik::dgTamam}, Kitaplik::dgTamam, nullptr);
            }
        });
    };
    bagla(Komut.actBagliBelgeleriGoster, [this] { Komut.Islem_BagliBelgeleriGosterGerceklestir(); });
    bagla(Komut.actCariHareketler, [this] { Komut.Islem_CariHareketlerGerceklestir(); });
    bagla(Komut.actCariDetayliHareketler, [this] { Komut.Islem_CariDetayliHareketlerGerceklestir(); });
    bagla(Komut.actStok_Hareketleri_Cari, [this] { Komut.Islem_Stok_Hareketleri_CariGerceklestir(); });
    bagla(Komut.actStok_Hareketleri_Stok, [this] { Komut.Islem_Stok_Hareketleri_StokGerceklestir(); });
    bagla(Komut.actExcelGonder, [this] { Komut.Islem_ExcelAktarGerceklestir(); });
    bagla(Komut.actFiyatlariGuncelle, [this] { islem_Fiyatlari_GuncelleGerceklestir(); });
    bagla(Komut.ActSiparistenAktar, [this] { Islem_SiparisSatirAktarGerceklestir(); });
}

// Removes the focused line together with the selected ones. The focus must be on a real line, and
// both the right and the confirmation come before anything is changed.
void TFatura::FrameKontrol1KomutCikar() {
    const QModelIndex odak = Kalemler.grFatura->currentIndex();
    if (!odak.isValid() || odak.row() >= SatirSayisi()) return;
    if (!Komut.BelgeYetkisiVar(YetkiKontrol::ytDuzelt)) return;
    if (Sor(QStringLiteral("Satır Silinecektir. onaylıyormusunuz"), QStringLiteral("SATIR SİLİNİYOR"),
            Kitaplik::dgEvet) != Kitaplik::dgEvet)
        return;
    // The set drops duplicates and sorts: a row with several selected cells yields one index per
    // cell but must be erased once. The focused row goes in even when it is not part of the
    // selection.
    std::set<int> satirlar{odak.row()};
    for (const QModelIndex& i : Kalemler.grFatura->selectionModel()->selectedIndexes())
        if (i.row() < SatirSayisi()) satirlar.insert(i.row());
    // Goes from the last row to the first so that the remaining indexes stay true. Rows 1 and 3
    // are erased as 3, then 1; the other way round, the old row 3 would already have moved to 2.
    for (auto it = satirlar.rbegin(); it != satirlar.rend(); ++it) {
        Hesap.Satirlar.erase(Hesap.Satirlar.begin() + *it);
        // These two arrays run parallel to Satirlar but may be shorter, hence the size checks.
        // Skipping the erase would shift the order links and transferred quantities onto the wrong
        // lines.
        if (*it < int(grFaturaSatirID.size())) grFaturaSatirID.erase(grFaturaSatirID.begin() + *it);
        if (*it < int(grAktarilanMiktar.size())) grAktarilanMiktar.erase(grAktarilanMiktar.begin() + *it);
    }
    // The grid is not left without a line: when the last one goes, a new one takes its place.
    if (Hesap.Satirlar.empty()) SatirEkle();
    SatirlarDegisti();
}

// Brings everything that depends on the set of lines up to date, after lines are removed here or
// added from orders. The order matters: general discounts first, then the totals that build on
// them, then the grid and the totals on screen.
void TFatura::SatirlarDegisti() {
    // A slot of aIskOran that tests false is skipped; the others are applied again, since the
    // lines they are spread over have changed.
    for (int n = 0; n < int(Hesap.aIskOran.size()); ++n)
        if (Hesap.aIskOran[size_t(n)]) Hesap.GenelIndirimOraniDegisti(n);
    Hesap.AltToplamlariHesapla();
    Kalemler.grFaturaModel->Yenile();
    AltToplamlariGoster();
    FrameKontrol1->SetModified(true);
}

void TFatura::FrameKontrol1KomutKayit() {
    if (!Komut.BelgeYetkisiVar(YetkiKontrol::ytKayit)) return;
    // Setting 44 KAYDET_YAZDIR: the print follows whatever the save did; its start check refuses
    // a document that is not saved or has changes. A new document (KAYDET_YENI) comes after it.
    OrtakIslemler::YeniKaydiBekleterek([this] {
        FrameKontrol1->Kaydet(false);
        if (AyarEvet(44)) FrameKontrol1->Yazdir();
    });
}

void TFatura::FrameKontrol1KomutFarkliKayit() {
    if (!Komut.BelgeYetkisiVar(YetkiKontrol::ytKayit)) return;
    if (Sor(QStringLiteral("Ekrandaki bilgi farklı kaydedilcektir. Onaylıyormusunuz"),
            QStringLiteral("DİKKAT !!"), Kitaplik::dgEvet) != Kitaplik::dgEvet)
        return;
    // True asks for the save-as; the ordinary save command passes false.
    FrameKontrol1->Kaydet(true);
}

void TFatura::FrameKontrol1KomutTaksit() {
    if (FrameKontrol1->IslemID < 0) return;
    // The instalment plan is a module of its own, so the right is looked up under mdTaksit and not
    // through BelgeYetkisiVar, which asks about the kind's screen.
    if (YetkiKontrol::YetkilerYuklendi() &&
        !YetkiKontrol::ModulEkranYetkileri(YetkiKontrol::mdTaksit, 0).contains(YetkiKontrol::ytErisim)) {
        Bildir(QStringLiteral("Bu bölüm için erişim yetkiniz bulunmamaktadır."), QStringLiteral("YETKİ"));
        return;
    }
    // The amount to split is added up from the lines' general totals as Currency, so no binary
    // rounding builds up over many lines.
    Currency tutar;
    for (const auto& s : Hesap.Satirlar)
        tutar += s.grGenelToplam;
    // These fields can be empty, and an empty one is passed on to the dialog as 0.
    const Variant doviz = Bas.aDovizCinsi->EditValue(), orj = Bas.aOrjinalDoviz->EditValue(),
                  kur = Bas.aDovizKuru->EditValue();
    try {
        Taksitlendir_SanalOrnegi()->Execute(
            Bas.aCariKodu_BH->EditText().trimmed(), Bas.aCariUnvani->Caption(),
            kur.isNullOrEmpty() ? 0 : kur.toDouble(), doviz.isNullOrEmpty() ? 0 : doviz.toInt(),
            orj.isNullOrEmpty() ? 0 : orj.toInt(), tutar, Bas.aFaturaNo->EditText(), Bas.aTarih->Date(),
            FrameKontrol1->IslemID);
    } catch (const std::exception&) {
        // The dialog has told its own failures; nothing of it stops the document screen.
    }
}

// Deletes the document through the document chain and then starts a new one. The checks run from
// the document's state to the user's right to the confirmation, so the user is not asked about a
// deletion that would be refused anyway.
void TFatura::FrameKontrol1KomutSil() {
    if (!BelgeEkranYardimcilari::SilmeKontrol(FrameKontrol1)) return;
    if (!Komut.BelgeYetkisiVar(YetkiKontrol::ytSil)) return;
    if (!OrtakIslemler::SilmeOnayi()) return;
    fb::Database& db = Kitaplik::Ic::AnaVeritabaniGerekli();
    // From here on, each way out must call SilmeTamamlandi, or the notice stays up. The failure
    // branch and the normal path both do so before they show a message.
    OrtakIslemler::SiliniyorGoster();
    bool silindi = false;
    try {
        SayacServisi::TSayacServisi sayac(&db);
        OrtakIslemler::TBelgeZinciri zincir(db, sayac);
        silindi = zincir.BelgeyiSil(FrameKontrol1->IslemID, Bas.aAciklama->EditText());
    } catch (const std::exception& e) {
        // Nothing was deleted (the chain rolls back); another workstation may hold the document.
        OrtakIslemler::SilmeTamamlandi();
        Bildir(QString::fromUtf8(e.what()), QStringLiteral("KAYIT SİLİNEMEZ !"));
        return;
    }
    OrtakIslemler::SilmeTamamlandi();
    // A false result without an exception means that the chain found no such document. The screen
    // keeps its contents in that case, as it does after a failure.
    if (!silindi) {
        Bildir(QStringLiteral("Belge bulunamadı; başka bir kullanıcı tarafından silinmiş olabilir."),
               QStringLiteral("KAYIT SİLİNEMEZ !"));
        return;
    }
    // The mark is cleared before the new document is begun, so the fields of the deleted one no
    // longer count as unsaved changes.
    FrameKontrol1->SetModified(false);
    FrameKontrol1KomutYeni();
}

// Gives the price of a stock item for a price type from 0 to 19, turned into the document's
// currency at the end. Types 0, 2 and 3 read local prices, types 1, 4 and 5 currency prices times
// the rate, and 6 to 19 the levels of the card's summary. Another type gives 0.
Currency TFatura::FiyatTuruneGoreFiyat(const QString& StokKodu, int FiyatTuru) {
    using OrtakIslemler::TFiyatBilgisi;
    fb::Database& db = Kitaplik::Ic::AnaVeritabaniGerekli();
    const TDateTime tarih = Bas.aTarih->Date();
    TFiyatBilgisi f;
    // Currency prices go by the rate, at the document date, of the currency of the card read last.
    const auto kur = [&] {
        // The factor is 1 when the card has no currency code above 0 or when the rate found is 0,
        // so the price then goes through unmultiplied.
        if (StokKaydi.Doviz_Cinsi <= 0) return 1.0;
        const Currency k = OrtakIslemler::DovizKuruVarsayilan(
            db, DovizKoduMetni(StokKaydi.Doviz_Cinsi),
            (tarih.isEmpty() ? MurvaExpress::SistemTarihi() : tarih).toQDate());
        return k.raw() == 0 ? 1.0 : k.toDouble();
    };
    double fiyat = 0;
    switch (FiyatTuru) {
    case 0:
        OrtakIslemler::ListeFiyati(db, StokKodu, f, tarih);
        fiyat = f[TFiyatBilgisi::fbSatis];
        break;
    case 1:
        OrtakIslemler::ListeDovizFiyati(db, StokKodu, f, tarih);
        fiyat = f[TFiyatBilgisi::fbSatisDoviz] * kur();
        break;
    case 2:
        OrtakIslemler::SonAlisFiyati(db, StokKodu, QString(), f);
        fiyat = f[TFiyatBilgisi::fbAlis];
        break;
    case 3:
        OrtakIslemler::SonSatisFiyati(db, StokKodu, QString(), f);
        fiyat = f[TFiyatBilgisi::fbSatis];
        break;
    case 4:
        OrtakIslemler::SonAlisDovizFiyati(db, StokKodu, QString(), f);
        fiyat = f[TFiyatBilgisi::fbAlisDoviz] * kur();
        break;
    case 5:
        OrtakIslemler::SonSatisDovizFiyati(db, StokKodu, QString(), f);
        fiyat = f[TFiyatBilgisi::fbSatisDoviz] * kur();
        break;
    default:
        if (FiyatTuru < 6 || FiyatTuru > 19) break;
        // The seven sale levels of the card's price summary: local ones, then those in currency.
        OrtakIslemler::StokFiyatBilgisiDoldur(db, StokKodu, f);
        // The levels lie two slots apart in the price record. Type 8 reads fbPerakende + 4 and
        // type 15 reads fbPerakendeDoviz + 4; type 12 is the last local one, at + 12.
        fiyat = FiyatTuru <= 12 ? f[TFiyatBilgisi::fbPerakende + 2 * (FiyatTuru - 6)]
                                : f[TFiyatBilgisi::fbPerakendeDoviz + 2 * (FiyatTuru - 13)] * kur();
        break;
    }
    Currency r = Currency::fromDouble(fiyat);
    // For a document in currency the local price is divided by the document's rate: 330 at a rate
    // of 33 gives 10. An empty or zero rate leaves the price undivided, which also avoids a
    // division by zero.
    if (Bas.aOrjinalDoviz->ItemIndex() != 0) {
        const Variant v = Bas.aDovizKuru->EditValue();
        const Currency k = v.isNullOrEmpty() ? Currency() : v.toCurrency();
        if (k.raw() != 0) r = r / k;
    }
    return r;
}

// Fetches the prices of the existing lines again. Each line's grFiyatTipi decides the source: 1
// goes through the line filler with the account and the price date, 2 through
// FiyatTuruneGoreFiyat, and the rest are left alone.
void TFatura::islem_Fiyatlari_GuncelleGerceklestir() {
    if (!Komut.BelgeYetkisiVar(YetkiKontrol::ytDuzelt)) return;
    fb::Database& db = Kitaplik::Ic::AnaVeritabaniGerekli();
    SatirDoldurma::TSatirDoldurucu doldurucu(db, Hesap);
    doldurucu.fFrameTipi = fFrameTipi;
    doldurucu.aCariKodu_BH = Bas.aCariKodu_BH->EditText().trimmed();
    // Which of the two dates counts is worked out from the dates and from whether their fields are
    // visible, so hiding a field can change the prices fetched.
    const TDateTime tarih = SatirDoldurma::FiyatTarihi(
        Bas.LTARIH->Visible(), Bas.aTarih->Date(), Bas.LIRSALIYEGRUP->Visible(), Bas.aIrsaliyeTarihi->Date());
    {
        // Lives only inside these braces, so the bulk change is over before the grid and the
        // totals are refreshed below.
        FaturaToplamlari::TFaturaHesabi::TTopluDegisiklik toplu(Hesap);
        for (int i = 0; i < SatirSayisi(); ++i) {
            auto& s = Hesap.Satirlar[size_t(i)];
            // Without a stock code there is nothing to look a price up by.
            if (s.grStokKodu.trimmed().isEmpty()) continue;
            if (s.grFiyatTipi == 1) {
                SatirDoldurma::TFiyatBilgisi f;
                doldurucu.StokFiyatiGetir(0, s.grStokKodu, f, tarih, s.grSatirDovizCinsi, Variant::null());
                s.grSatirDovizFiyati = f.Fiyat;
            } else if (s.grFiyatTipi == 2) {
                s.grSatirDovizFiyati =
                    FiyatTuruneGoreFiyat(s.grStokKodu, s.grSatirDovizCinsi < 1 ? 2 : 4).toDouble();
            } else {
                continue; // a price typed by hand stays
            }
            // Names the currency price as the field that changed, so that the line's other amounts
            // are worked out from it.
            Hesap.SatirHesapla(i, FaturaSatiri::grSatirDovizFiyati);
        }
    }
    Kalemler.grFaturaModel->Yenile();
    AltToplamlariGoster();
    FrameKontrol1->SetModified(true);
}

void TFatura::Islem_SiparisSatirAktarGerceklestir() {
    // Purchase invoices and dispatch notes take given orders, the sales side received ones.
    const int kod = BelgeTuru().IslemTurKodu;
    // Codes 11, 21 and 134 take order kind 18; codes 13, 22 and 133 take 17. For other codes the 0
    // ends the command before the right is asked or a line is touched.
    const int tur = kod == 11 || kod == 21 || kod == 134 ? 18 : kod == 13 || kod == 22 || kod == 133 ? 17 : 0;
    if (tur == 0) return;
    if (!Komut.BelgeYetkisiVar(YetkiKontrol::ytDuzelt)) return;
    // Drops the blank lines first, so that the order lines do not land below empty rows. A line
    // with a quantity or a unit price stays. Walking backwards keeps the indexes still to be
    // visited valid, and the parallel arrays are cut at the same index.
    for (int i = SatirSayisi() - 1; i >= 0; --i) {
        const auto& s = Hesap.Satirlar[size_t(i)];
        if (s.grMiktar != 0 || s.grBirimFiyat != 0) continue;
        Hesap.Satirlar.erase(Hesap.Satirlar.begin() + i);
        if (i < int(grFaturaSatirID.size())) grFaturaSatirID.erase(grFaturaSatirID.begin() + i);
        if (i < int(grAktarilanMiktar.size())) grAktarilanMiktar.erase(grAktarilanMiktar.begin() + i);
    }
    // Collected after the blank lines are gone, so an order line tied to a removed row is not
    // reported to the picker as already on the document.
    QList<int> onceden;
    for (int id : grFaturaSatirID)
        onceden << id;
    const QString cari = Bas.aCariKodu_BH->EditText().trimmed();
    std::vector<FaturaEkrani::TSiparisKaydi> secilen;
    if (cari.isEmpty())
        Bildir(QStringLiteral("Lütfen Önce Cari Hesap Seçimi Yapınız."), QStringLiteral("DİKKAT !"));
    else if (SiparisSatirlariniSec(cari, tur, onceden, secilen))
        SecilenSiparisSatirlariniEkle(secilen);
    // If no account is set or the picker is cancelled, the clearing above may have left no line at
    // all.
    if (Hesap.Satirlar.empty()) SatirEkle();
    Kalemler.grFaturaModel->Yenile();
    // The lines' prices follow the document's rate.
    KurDegisinceFiyatlariGuncelle();
}

// Adds one document line per chosen order line. Each is filled from the stock card and then
// overwritten with the order's own values, and its unit price is brought into the document's
// currency. Totals and the changed mark are dealt with once, after the last line.
void TFatura::SecilenSiparisSatirlariniEkle(const std::vector<FaturaEkrani::TSiparisKaydi>& Secilenler) {
    bool ilk = true;
    bool eklendi = false;
    for (const FaturaEkrani::TSiparisKaydi& k : Secilenler) {
        if (k.SatirID <= 0) continue;
        // The payment term belongs to the whole document, so it is compared once, with the first
        // usable order line. With 30 days on screen and 60 on the order the user is asked; the
        // terms of later lines are not looked at.
        if (ilk) {
            ilk = false;
            const Variant v = Bas.aVadeGunSayisi->EditValue();
            const int gun = v.isNullOrEmpty() ? 0 : v.toInt();
            if (gun != k.VadeGun &&
                Sor(QStringLiteral(
                        "Ekranda %1 gün vade değeri girilmiş olduğu halde, seçmiş olduğunuz siparişa ait "
                        "vade %2 günlüktür.\r\rSeçimtiğiniz siparişin vadesini kullanmak ister misiniz ?")
                        .arg(gun)
                        .arg(k.VadeGun),
                    QStringLiteral("DİKKAT"), Kitaplik::dgHayir) == Kitaplik::dgEvet)
                Bas.aVadeGunSayisi->SetEditValue(k.VadeGun);
        }
        const int i = SatirEkle();
        const Variant kurDegeri = Bas.aDovizKuru->EditValue();
        double kur = kurDegeri.isNullOrEmpty() ? 0 : kurDegeri.toDouble();
        // An empty or zero rate becomes 1, in the field as well as here, because the prices below
        // are divided by it.
        if (kur == 0) {
            Bas.aDovizKuru->SetEditValue(1.0);
            kur = 1;
        }
        const bool belgeDovizli = Bas.aOrjinalDoviz->ItemIndex() >= 1;
        double fiyat;
        // A currency order is converted in one of three ways. A local document takes price times
        // order rate, a document in the same currency takes the price as it is, and another
        // currency goes through local money: 100 at an order rate of 36 and a document rate of 40
        // gives 90.
        if (k.OrjinalDovizCinsi != 0) {
            TDateTime tarih = Bas.aTarih->Date();
            // The rate needs a date: the document's, else the dispatch note's, else today's.
            if (tarih.isEmpty()) tarih = Bas.aIrsaliyeTarihi->Date();
            if (tarih.isEmpty()) tarih = MurvaExpress::SistemTarihi();
            // A lambda, so that the rate is looked up only in the branches that use it; a document
            // in the order's own currency needs none. DovizKuruBul can be unset and is tested
            // before the call.
            const auto siparisKuru = [&] {
                return IslemBaslik::DovizKuruBul
                           ? IslemBaslik::DovizKuruBul(DovizKoduMetni(k.SiparisDovizCinsi), CariKaydi, tarih)
                                 .toDouble()
                           : 0.0;
            };
            const Variant doviz = Bas.aDovizCinsi->EditValue();
            if (!belgeDovizli)
                fiyat = k.FiyatDoviz * siparisKuru();
            else if (!doviz.isNullOrEmpty() && doviz.toInt() == k.SiparisDovizCinsi)
                fiyat = k.FiyatDoviz;
            else
                fiyat = k.FiyatDoviz * siparisKuru() / kur;
        } else {
            // A local order price is divided by the document's rate only when the document is in
            // currency: 200 at a rate of 40 gives 5.
            fiyat = belgeDovizli ? k.FiyatTL / kur : k.FiyatTL;
        }
        Kitaplik::TStokKaydi stok;
        // The card fills the line first and the order's values go over it afterwards. In the other
        // order, the card's defaults could replace the agreed price and discounts. If the card
        // cannot be read, the order's values still make up the line.
        if (Kitaplik::StokKaydiOku(k.StokKodu, 0, stok)) StokSatiriDoldur(i, stok);
        auto& s = Hesap.Satirlar[size_t(i)];
        s.grStokKodu = k.StokKodu;
        s.grSatirDovizFiyati = k.SatirDovizFiyati;
        s.grSatirDovizCinsi = k.SatirDovizCinsi;
        s.grBirimFiyat = fiyat;
        // The line keeps the order line's id: that links it to the order.
        grFaturaSatirID[size_t(i)] = k.SatirID;
        // Takes what is still open on the order and not the full amount: with 10 ordered and 4
        // delivered, a remainder of 6 is brought over. The same figure is kept in
        // grAktarilanMiktar at the line's index.
        s.grMiktar = k.KalanMiktar;
        // The array may be shorter than the line list; the gap is filled with zeros before index i
        // is written.
        if (grAktarilanMiktar.size() < size_t(i) + 1) grAktarilanMiktar.resize(size_t(i) + 1, 0);
        grAktarilanMiktar[size_t(i)] = k.KalanMiktar;
        s.grIskOran = k.IskOrani;
        s.grAciklama = k.SatirAciklamasi;
        // A line with nothing left to deliver is not calculated. Otherwise the calculation starts
        // from the price that leads: the line's currency price if it has a currency, else the unit
        // price set above.
        if (s.grMiktar > 0)
            Hesap.SatirHesapla(i, k.SatirDovizCinsi > 0 ? FaturaSatiri::grSatirDovizFiyati
                                                        : FaturaSatiri::grBirimFiyat);
        eklendi = true;
    }
    // If no order line was usable, the totals and the changed mark stay as they were.
    if (!eklendi) return;
    SatirlarDegisti();
}

// ---- the commands part ------------------------------------------------------------------------------------

namespace FaturaEkrani {

void TKomutParcasi::Islem_BagliBelgeleriGosterGerceklestir() {
    // Related documents are looked up by the stored record's number, which is below 1 until the
    // document has been saved.
    if (f.FrameKontrol1->IslemID < 1) {
        Bildir(QStringLiteral("Sadece kayıtlı işlemlerde bağlı belgeler görüntülenebilir. Öncelikle kayıt "
                              "işlemi yapınız."),
               QStringLiteral("DİKKAT !"));
        return;
    }
    Bagli_Belgeler_ListesiOrnegi()->Ac(f.FrameKontrol1->IslemID);
}

void TKomutParcasi::Islem_CariDetayliHareketlerGerceklestir() {
    OrtakIslemler::EkranGecisleri().CariDetayliHareketleriAc(f.Bas.aCariKodu_BH->EditText().trimmed());
}

// The statements belong to the accounts wing, above this one: the main window opens them.
void TKomutParcasi::Islem_CariHareketlerGerceklestir() {
    OrtakIslemler::EkranGecisleri().CariHareketleriAc(f.Bas.aCariKodu_BH->EditText().trimmed());
}

// Copies the lines into a temporary grid view and hands that to the shared export. Columns are
// settled first, then the records are added, and a cell is written as a number only if it both
// holds and shows one.
void TKomutParcasi::Islem_ExcelAktarGerceklestir() {
    if (!BelgeYetkisiVar(YetkiKontrol::ytYazdir)) return;
    // The lines as the grid shows them: its visible columns in their order, amounts as numbers.
    TcxGridTableView gorunum;
    QList<int> sutunlar;
    const QHeaderView* baslik = f.Kalemler.grFatura->horizontalHeader();
    // Walks the header by visual position, so columns the user has dragged keep their place: if
    // column 4 was moved to the front, logicalIndex(0) returns 4.
    for (int v = 0; v < baslik->count(); ++v) {
        const int c = baslik->logicalIndex(v);
        if (!f.Kalemler.grFatura->isColumnHidden(c)) sutunlar << c;
    }
    // The model's alignment tells the column types apart: left-aligned means text, the rest are
    // numbers. It is asked of row 0 and taken to hold for the whole column.
    const auto metinMi = [this](int c) {
        return f.Kalemler.grFaturaModel->data(f.Kalemler.grFaturaModel->index(0, c), Qt::TextAlignmentRole)
                   .toInt() &
               Qt::AlignLeft;
    };
    // Columns are created in the order of sutunlar, which is why position i can serve below both
    // as the column of the view and as the index into sutunlar.
    for (int c : sutunlar) {
        TcxGridColumn* s =
            gorunum.CreateColumn(QString::fromLatin1(FaturaEkrani::SutunTanimlari()[size_t(c)].Ad));
        s->SetCaption(f.Kalemler.grFaturaModel->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
        s->SetValueType(metinMi(c) ? QStringLiteral("String") : QStringLiteral("Float"));
    }
    gorunum.BeginUpdate();
    for (int r = 0; r < f.SatirSayisi(); ++r) {
        const int k = gorunum.AppendRecord();
        for (int i = 0; i < sutunlar.size(); ++i) {
            const QModelIndex h = f.Kalemler.grFaturaModel->index(r, sutunlar[i]);
            const QString metin = f.Kalemler.grFaturaModel->data(h, Qt::DisplayRole).toString();
            const QVariant deger = f.Kalemler.grFaturaModel->data(h, Qt::EditRole);
            // A cell is a number when its column is not left-aligned, its edit value converts and
            // is not a string, and the shown text has no letters. A cell shown as "12 kg"
            // therefore stays text and keeps its unit.
            const bool sayi = !metinMi(sutunlar[i]) && deger.canConvert<double>() &&
                              deger.typeId() != QMetaType::QString &&
                              std::none_of(metin.begin(), metin.end(), [](QChar c) { return c.isLetter(); });
            // The shown text decides about emptiness: a zero that the grid displays as blank is
            // exported as empty and not as 0.
            gorunum.SetValue(k, i,
                             metin.isEmpty() ? Variant::null()
                             : sayi          ? Variant(deger.toDouble())
                                             : Variant(metin));
        }
    }
    gorunum.EndUpdate();
    OrtakIslemler::DisaAktar(&gorunum, &f);
}

void TKomutParcasi::Islem_Stok_Hareketleri_CariGerceklestir() {
    const int i = f.Kalemler.grFatura->currentIndex().row();
    // With no current cell the row is -1, and the grid may also have rows past the last line;
    // neither has a stock code to open.
    if (i < 0 || i >= f.SatirSayisi()) return;
    OrtakIslemler::EkranGecisleri().StokHareketleriAc(f.Hesap.Satirlar[size_t(i)].grStokKodu,
                                                      f.Bas.aCariKodu_BH->EditText().trimmed());
}

void TKomutParcasi::Islem_Stok_Hareketleri_StokGerceklestir() {
    const int i = f.Kalemler.grFatura->currentIndex().row();
    if (i < 0 || i >= f.SatirSayisi()) return;
    OrtakIslemler::EkranGecisleri().StokHareketleriAc(f.Hesap.Satirlar[size_t(i)].grStokKodu, QString());
}

// The one gate for the commands that act on the document. The right is asked for the screen name
// of the frame's current kind, so the answer can change when the kind does.
bool TKomutParcasi::BelgeYetkisiVar(YetkiKontrol::TYetkiTuru Tur) const {
    if (!YetkiKontrol::YetkilerYuklendi()) return true;
    const QString ekran = HakEkranAdi(f.fFrameTipi);
    // Changing the document is allowed by the right to save as well as by the right to edit.
    if (Tur == YetkiKontrol::ytDuzelt &&
        YetkiKontrol::EkranKomutYetkileri(ekran).contains(YetkiKontrol::ytKayit))
        return true;
    // The negation is needed because KomutYetkisiKontrolEt returns true when the command is to be
    // stopped.
    return !YetkiKontrol::KomutYetkisiKontrolEt(Tur, ekran, true);
}

// Puts the records behind the fields back to their default values, so that depots, accounts, bank
// and cash data of one document do not reach the next. The lines in Hesap.Satirlar are not touched
// here, only their totals.
void TKomutParcasi::KayitAlanlariniTemizle() {
    f.DepoCikis = f.DepoGiris = f.Depo = {};
    f.StokKaydi = {};
    f.Ek.IthalatKaydi = f.Ek.IhracatKaydi = {};
    f.CariKaydi = {};
    f.TeslimCariKaydi = {};
    f.Odeme.BankaKaydi = {};
    f.Odeme.KasaKaydi = {};
    f.Hesap.AltToplamlar = {};
    f.KayitliBelgeyiUnut();
}

} // namespace FaturaEkrani
