/*
 * Shows the log rows of one document or one master record in a read-only grid inside a modal
 * window. Execute and KartGecmisi read their rows from the database into a vector, and Goster
 * hands that vector to Doldur before it starts the modal run. The window and its grid outlive a
 * showing, so Doldur empties the grid before it writes new rows. The column enum and the column
 * table must stay in step, because cells are addressed by the enum's values.
 */
#include "modules/documents/screens/Form_LogBilgisiGoster.h"

#include "core/db/KitaplikSorgu.h"
#include "core/lib/Numaralandirmalar.h"
#include "modules/documents/screens/GridVeriYardimcilari.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/SiraNumarasi.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace OrtakIslemler {

namespace {

// The list's columns, in this order.
enum TLogSutunu {
    // The values serve as column indexes in SetValue and Columns, so they must match the places in
    // Sutunlar: sTarih is 8 and TARIH is the ninth entry there.
    sSiraNo,
    sID,
    sIslemTipi,
    sZaman,
    sKullaniciNo,
    sKullaniciAdi,
    sBelgeTipi,
    sIslemID,
    sTarih,
    sBelgeNo,
    sAciklama,
    sTutar
};

const MurvaExpress::TListeSutunu Sutunlar[] = {
    {.Alan = "Sn", .Baslik = u"Sn.", .Tur = "String", .Toplam = skCount, .ToplamBicimi = "#"},
    {"ID", u"ID", "Integer", false},
    {"ISLEM_TIPI", u"İşlem Tipi", "String", true},
    {"ZAMAN", u"Zaman", "DateTime", true},
    {"KULLANICI_NO", u"Kullanıcı No", "String", false},
    {"KULLANICI_ADI", u"Kullanıcı Adı", "String", true},
    {"BELGE_TIPI", u"Belge Tipi", "String", true},
    {"ISLEM_ID", u"İşlem ID", "Integer", false},
    {"TARIH", u"Tarih", "DateTime", true},
    {"BELGENO", u"Belge No", "String", true},
    {"ACIKLAMA", u"Açıklama", "String", true},
    {"TUTAR", u"Tutar", "Currency", true},
};

// Codes from 0 to 255 go through the enum to IslemKoduMetni; others stay visible as plain numbers,
// so 300 gives "300".
QString BelgeTipiMetni(int BelgeTipi) {
    if (BelgeTipi < 0 || BelgeTipi > 255) return QString::number(BelgeTipi);
    return IslemKoduMetni(TIslemKodlari(BelgeTipi));
}

} // namespace

TLogBilgisiGoster_Sanal::TLogBilgisiGoster_Sanal(QWidget* parent) : TModalPencere(parent, Qt::Dialog) {
    setObjectName(QStringLiteral("LogBilgisiGoster_Sanal"));
    setWindowTitle(QStringLiteral("Kayıt Geçmişi"));
    resize(980, 380);

    fGrid = new TcxGridTableView(this);
    fGrid->setObjectName(QStringLiteral("grLog"));
    MurvaExpress::SutunlariKur(fGrid, Sutunlar);
    // The row number follows the order on the screen, whatever the sorting or filter.
    MurvaExpress::SiraNumarasiGoster(fGrid, sSiraNo);
    fGrid->SetEditing(false);
    fGrid->SetShowGroupByBox(false);
    fGrid->Filtering().SetShowFilterRow(true);
    fGrid->Filtering().SetFilterRowInfoText(QStringLiteral("Arama Yapmak İçin Tıklayınız.."));
    fGrid->IncSearch = true;

    fTamam = new QPushButton(QStringLiteral("&Tamam"), this);
    fTamam->setObjectName(QStringLiteral("btnTamam"));
    connect(fTamam, &QPushButton::clicked, this, &TLogBilgisiGoster_Sanal::TamamBasildi);

    auto* sag = new QVBoxLayout;
    sag->addWidget(fTamam);
    sag->addStretch();
    auto* yerlesim = new QHBoxLayout(this);
    yerlesim->addWidget(fGrid, 1);
    yerlesim->addLayout(sag);
}

TLogBilgisiGoster_Sanal::~TLogBilgisiGoster_Sanal() = default;

// Replaces the whole list. sSiraNo is not written, since SiraNumarasiGoster was given that column
// in the constructor.
void TLogBilgisiGoster_Sanal::Doldur(const std::vector<TLogSatiri>& Satirlar) {
    fGrid->BeginUpdate();
    fGrid->SetRecordCount(0);
    for (const TLogSatiri& s : Satirlar) {
        const int r = fGrid->AppendRecord();
        fGrid->SetValue(r, sID, Variant(s.ID));
        // The cell holds the text in place of the code, as the document kind's cell does below.
        fGrid->SetValue(r, sIslemTipi, Variant(LogIslemTipiMetni(s.ISLEM_TIPI)));
        fGrid->SetValue(r, sZaman, GridVeriYardimcilari::TarihDegeri(s.ZAMAN));
        fGrid->SetValue(r, sKullaniciNo, Variant(s.KULLANICI_NO));
        fGrid->SetValue(r, sKullaniciAdi, Variant(s.KULLANICI_ADI));
        fGrid->SetValue(r, sBelgeTipi, Variant(BelgeTipiMetni(s.BELGE_TIPI)));
        fGrid->SetValue(r, sIslemID, Variant(s.ISLEM_ID));
        fGrid->SetValue(r, sTarih, GridVeriYardimcilari::TarihDegeri(s.TARIH));
        fGrid->SetValue(r, sBelgeNo, Variant(s.BELGENO));
        fGrid->SetValue(r, sAciklama, Variant(s.ACIKLAMA));
        fGrid->SetValue(r, sTutar, Variant(s.TUTAR));
    }
    fGrid->EndUpdate();
    // Columns as wide as their texts, a long description within bounds so the amount stays in view.
    fGrid->ApplyBestFit();
    // Must follow ApplyBestFit, which sets the width compared here: 400 becomes 240, while 150
    // stays 150.
    TcxGridColumn* aciklama = fGrid->Columns(sAciklama);
    aciklama->SetWidth(std::min(aciklama->Width(), 240));
}

bool TLogBilgisiGoster_Sanal::Execute(fb::Database& Db, int IslemID) {
    IslemIDacilan = IslemID;
    return Goster(KayitGecmisiOku(Db, IslemID));
}

bool TLogBilgisiGoster_Sanal::KartGecmisi(fb::Database& Db, int BelgeTipi, const QString& Kod) {
    // A card has no document ID, so 0 replaces the one an earlier Execute left in the kept window.
    IslemIDacilan = 0;
    return Goster(KartGecmisiOku(Db, BelgeTipi, Kod));
}

// The result carries no outcome: it is false however the window was closed.
bool TLogBilgisiGoster_Sanal::Goster(const std::vector<TLogSatiri>& Satirlar) {
    Doldur(Satirlar);
    ModalCalistir();
    return false;
}

bool TLogBilgisiGoster_Sanal::Execute(int IslemID) {
    return Execute(Kitaplik::Ic::AnaVeritabaniGerekli(), IslemID);
}

void TLogBilgisiGoster_Sanal::TamamBasildi() {
    close();
}

// A static pointer to a window without a parent: it is made at the first call and not deleted
// here, so it is not torn down during static destruction, when the application object may be gone.
TLogBilgisiGoster_Sanal* LogBilgisiGoster_SanalOrnegi() {
    static TLogBilgisiGoster_Sanal* pencere = new TLogBilgisiGoster_Sanal;
    return pencere;
}

} // namespace OrtakIslemler
