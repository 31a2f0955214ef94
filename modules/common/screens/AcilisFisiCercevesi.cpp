/*
 * Runs a list of opening amounts that is edited in the grid itself, leaving the rows, their
 * storage and the card to virtual methods. GridiBagla connects the grid and the command bar to
 * these methods, and a list shown through ListeyiYaz starts with DegerGirildi down. That flag
 * decides whether preparing again asks first. Saves run through KayitYap, which calls the given
 * function and then has the list prepared again.
 */
#include "modules/common/screens/AcilisFisiCercevesi.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "modules/documents/BelgeZinciri.h"
#include "ui/framework/MurvaExpress.h"

namespace AcilisFisiEkranlari {

using namespace RaporCercevesi;

TAcilisFisiCercevesi::TAcilisFisiCercevesi(const QString& Baslik, const QString& RaporAdi, QWidget* Parent)
    : TRaporCercevesi(Baslik, RaporAdi, TFrameKomutlari{fkHazirla, fkKayit, fkYazdir, fkBul}, Parent) {}

void TAcilisFisiCercevesi::GridiBagla(const QString& YenidenHazirlamaSorusu) {
    Grid()->SetEditing(true);
    // Changed rows are drawn half in their own colour, half in a lightened green.
    Grid()->OnCustomDrawCell = [this](TcxGridTableView*, TcxGridCellDrawInfo& Hucre, bool&) {
        // SatirDegisti is asked only for an index within the slip's own rows; a selected row keeps
        // its selection colour.
        if (Hucre.Selected || Hucre.RecordIndex < 0 || Hucre.RecordIndex >= SatirSayisi() ||
            !SatirDegisti(Hucre.RecordIndex))
            return;
        const TColor yesil = MurvaExpress::RenkTonuDegistir(0x008000, 128);
        const QColor z = Hucre.BrushColor;
        // TColor holds red in the lowest byte: red 255, green 128, blue 0 packs to 0x0080FF. The
        // mixed colour is unpacked in the same order below.
        const TColor zemin = TColor(z.red()) | TColor(z.green()) << 8 | TColor(z.blue()) << 16;
        const TColor k = MurvaExpress::RenkKaristir(zemin, yesil);
        Hucre.BrushColor = QColor(int(k & 0xFF), int(k >> 8 & 0xFF), int(k >> 16 & 0xFF));
    };
    Grid()->OnEditValueChanged = [this](TcxGridTableView*, TcxGridColumn* c) {
        HucreDegisti(Grid()->FocusedRecordIndex(), c);
    };
    // The question is captured by value because the handler outlives the reference passed in. With
    // nothing entered the question is skipped and Dur becomes false.
    FrameKontrol1->OnKomutHazirlaBasladi = [this, YenidenHazirlamaSorusu](QObject*, bool& Dur) {
        Dur = DegerGirildi && !Soru(YenidenHazirlamaSorusu, QStringLiteral("ONAY"));
    };
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { ListeyiHazirla(); };
    FrameKontrol1->OnKomutKayit = [this](QObject*) { Kaydet(); };
    FrameKontrol1->OnAc = [this](QObject*, int32_t& IslemID) { Ac(IslemID); };
    // Only a double click opens the card: Enter belongs to the editing of the amounts.
    Grid()->OnDblClick = [this](TcxGridTableView*) { KartiAc(); };
}

void TAcilisFisiCercevesi::ListeyiYaz(TcxGridColumn* OdakSutunu) {
    Grid()->BeginUpdate();
    Temizle();
    // The grid was just emptied, so rows are added in the slip's order and grid row i stays slip
    // row i, which the drawing and edit handlers count on.
    for (int i = 0; i < SatirSayisi(); ++i)
        SatiriYaz(SatirEkle());
    Grid()->EndUpdate();
    if (SatirSayisi() > 0) {
        Grid()->SetFocusedRecordIndex(0);
        Grid()->SetFocusedColumn(OdakSutunu);
    }
    DegerGirildi = false;
}

void TAcilisFisiCercevesi::KimlikYaz(int r, int IslemID, int ID, const QString& Kod, const QString& Ad,
                                     bool Degisti) {
    Yaz(r, fSNo, Variant(QString::number(r + 1) + QLatin1Char('.')));
    // A card without an opening document gets an empty cell instead of 0.
    Yaz(r, grListeISLEMID, IslemID > 0 ? Variant(IslemID) : Variant::null());
    Yaz(r, fID, Variant(ID));
    Yaz(r, fKod, Variant(Kod));
    Yaz(r, fAd, Variant(Ad));
    Yaz(r, fDegisti, Variant(Degisti));
}

void TAcilisFisiCercevesi::Ac(int IslemID) {
    ListeyiHazirla();
    // An IslemID of 0 or less matches no row, and the focus stays where preparing the list left
    // it.
    for (int i = 0; i < SatirSayisi(); ++i)
        if (IslemID > 0 && SatirIslemID(i) == IslemID) {
            Grid()->SetFocusedRecordIndex(i);
            Grid()->SetFocusedColumn(AcilanSutun);
            break;
        }
}

void TAcilisFisiCercevesi::KartiAc() {
    if (Grid()->RecordCount() == 0 || OdaktakiSatir() < 0) return;
    // Read before the card opens: preparing again rebuilds the rows, and the card may come back at
    // another index.
    const int id = Odaktaki(fID).toInt();
    if (!KartiGoster(id, Odaktaki(fAd).toString().trimmed())) return;
    FrameKontrol1->Hazirla();
    for (int k = 0; k < Grid()->RecordCount(); ++k)
        if (Grid()->Value(k, fID->Index()).toInt() == id) {
            Grid()->SetFocusedRecordIndex(k);
            break;
        }
}

void TAcilisFisiCercevesi::SifirlamaYap(const QString& SifirlamaSorusu, const QString& IptalSorusu,
                                        const std::function<void()>& Sifirla) {
    if (!Soru(SifirlamaSorusu, QStringLiteral("SİL"))) return;
    if (Soru(IptalSorusu, QStringLiteral("SİL"), true)) return;
    Sifirla();
    // The rows are rewritten in place, since ListeyiYaz would lower DegerGirildi while the reset
    // is still unsaved.
    for (int i = 0; i < SatirSayisi(); ++i)
        SatiriYaz(i);
    DegerGirildi = true;
}

bool TAcilisFisiCercevesi::HataliSatir(int Satir, const QString& Mesaj, TcxGridColumn* Sutun,
                                       Kitaplik::TMesajResmi Resim) {
    Uyari(Mesaj, QStringLiteral("TABLODA HATALI SÜTUN !"), Resim);
    Grid()->SetFocusedRecordIndex(Satir);
    Grid()->SetFocusedColumn(Sutun);
    return false;
}

bool TAcilisFisiCercevesi::KayitYap(const std::function<int()>& Yaz, const TKayitSekli& Sekil) {
    if (Sekil.Bekleme) OrtakIslemler::KayitEdiliyorGoster();
    int degisen = 0;
    try {
        degisen = Yaz();
    } catch (const std::exception& e) {
        // The busy sign ends before the warning is shown.
        if (Sekil.Bekleme) Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
        Uyari(QString::fromUtf8(e.what()), QStringLiteral("KAYIT YAPILAMADI"));
        if (Sekil.HatadaYenile) ListeyiHazirla();
        return false;
    }
    if (degisen > 0 || Sekil.DegisenYoksaBitir)
        OrtakIslemler::KayitTamamlandi(degisen > 0);
    else if (Sekil.Bekleme)
        Kitaplik::EkranArayuzu().KumSaati(false, QString(), false); // nothing changed: the busy message ends
    ListeyiHazirla();
    return true;
}

} // namespace AcilisFisiEkranlari
