/*
 * Fills a grid with the recipes of one product and returns the record number of the row the user
 * confirms. Execute resets the result, loads the rows and runs the dialog; TamamBasildi, reached
 * from the button, Enter or a double click, stores the number and sets the flag that Execute
 * returns. The dialog is one reused instance, so both are reset on each call.
 */
#include "modules/stock/screens/Form_UretimReceteListe.h"

#include "core/lib/KitaplikOturum.h"
#include "modules/stock/belgeler/UretimReceteleri.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/ListeSutunlari.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The document number and the quantity the user may show.
// clang-format off
const MurvaExpress::TListeSutunu kSutunlar[] = {
    {"ISLEM_ID", u"Kayıt No", "Integer"}, {"KOD", u"Stok Kodu"},
    {"TARIH", u"Tarih", "DateTime"},      {"ACIKLAMA", u"Açıklama"},
    {.Alan = "BRUT_TUTAR", .Baslik = u"Tutar", .Tur = "Float", .Bicim = "#,##0.00 TL"},
    {.Alan = "KDV_TUTAR", .Baslik = u"KDV", .Tur = "Float", .Bicim = "#,##0.00 TL"},
    {"BELGE_NO", u"Belge No", "String", false},  {"KOD2", u"Üretim Miktarı", "String", false},
};
// clang-format on

} // namespace

TUretim_Recete_Liste_Hizli_Sanal::TUretim_Recete_Liste_Hizli_Sanal(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Uretim_Recete_Liste_Hizli_Sanal"));
    setWindowTitle(QStringLiteral("ÜRETİM RECETELERİ LİSTESİ"));
    setModal(true);
    fGrid = new TcxGridTableView(this);
    fGrid->setObjectName(QStringLiteral("grUretimReceteListesi"));
    // The first column has to stay ISLEM_ID: TamamBasildi reads the chosen number from column 0,
    // and Execute writes its values in the order of kSutunlar.
    MurvaExpress::SutunlariKur(fGrid, kSutunlar);
    fGrid->SetEditing(false);
    fGrid->OnDblClick = [this](TcxGridTableView*) { TamamBasildi(); };
    fGrid->OnKeyDown = [this](TcxGridTableView*, int Key, Qt::KeyboardModifiers, bool& Handled) {
        if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
            Handled = true;
            TamamBasildi();
        }
    };
    auto* tamam = new QPushButton(QStringLiteral("&Tamam"), this);
    tamam->setObjectName(QStringLiteral("btnTamam"));
    auto* iptal = new QPushButton(QStringLiteral("&İptal"), this);
    iptal->setObjectName(QStringLiteral("btnIptal"));
    // Neither button may become the dialog's automatic default, so that Enter is left to the
    // grid's key handler.
    tamam->setAutoDefault(false);
    iptal->setAutoDefault(false);
    connect(tamam, &QPushButton::clicked, this, [this] { TamamBasildi(); });
    connect(iptal, &QPushButton::clicked, this, &QDialog::reject);
    auto* dugmeler = new QVBoxLayout;
    dugmeler->addWidget(tamam);
    dugmeler->addWidget(iptal);
    dugmeler->addStretch();
    auto* ana = new QHBoxLayout(this);
    ana->addWidget(fGrid, 1);
    ana->addLayout(dugmeler);
    resize(720, 360);
}

bool TUretim_Recete_Liste_Hizli_Sanal::Execute(const QString& UrunKodu) {
    UretimReceteno.clear();
    fSecildi = false;
    std::vector<UretimReceteleri::TReceteBasligi> r;
    // Without an open firm database the list simply stays empty and the dialog is still shown.
    if (fb::Database* db = Kitaplik::Oturum().FirmaVeritabani)
        r = UretimReceteleri::UrunReceteleri(*db, UrunKodu);
    fGrid->BeginUpdate();
    fGrid->SetRecordCount(int(r.size()));
    for (int i = 0; i < int(r.size()); ++i) {
        const UretimReceteleri::TReceteBasligi& b = r[size_t(i)];
        // Eight values for eight columns, the last two of them hidden at first. The amounts are
        // passed as doubles to match their Float columns.
        const QList<Variant> h = {Variant(b.ISLEM_ID),
                                  Variant(b.KOD),
                                  Variant(b.TARIH),
                                  Variant(b.ACIKLAMA),
                                  Variant(b.BRUT_TUTAR.toDouble()),
                                  Variant(b.KDV_TUTAR.toDouble()),
                                  Variant(b.BELGE_NO),
                                  Variant(b.KOD2)};
        for (int c = 0; c < h.size(); ++c)
            fGrid->SetValue(i, c, h[c]);
    }
    fGrid->EndUpdate();
    if (!r.empty()) fGrid->SetFocusedRecordIndex(0);
    fGrid->setFocus();
    // The result of exec is not used: the flag set by TamamBasildi tells a confirmation from a
    // cancel, as UretimReceteno is empty after a cancel and may be empty after a confirmation too.
    exec();
    return fSecildi;
}

void TUretim_Recete_Liste_Hizli_Sanal::TamamBasildi() {
    // A negative index means no focused row, which is what an empty list gives; it still counts as
    // confirmed, with an empty number.
    const int k = fGrid->FocusedRecordIndex();
    UretimReceteno = k < 0 ? QString() : fGrid->Value(k, 0).toString();
    fSecildi = true;
    accept();
}

TUretim_Recete_Liste_Hizli_Sanal* Uretim_Recete_Liste_Hizli_SanalOrnegi() {
    static TUretim_Recete_Liste_Hizli_Sanal* d = new TUretim_Recete_Liste_Hizli_Sanal;
    return d;
}
