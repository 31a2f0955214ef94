// Sample windows of the current-account list and the chart-of-accounts picker, with a few accounts
// of every kind and balance side, coloured by kind.
#include "modules/accounts/screens/Form_Mutabakatlar.h"
#include "modules/accounts/screens/Frame_CariHesapListesi.h"
#include "platform/ui/GridTableView.h"
#include "tools/screenshots/Samples.h"

#include "platform/ui/Editors.h"
#include <QCheckBox>
#include <QDate>

KAVLOR_SAMPLE("cari-hesap-listesi") {
    auto* l = new TCari_Listesi;
    l->resize(1280, 460);
    struct S {
        const char *Kod, *Unvan, *Cep;
        int Tip;
        double Bakiye;
        int Doviz;
        double BakiyeDoviz;
    };
    const S ornekler[] = {
        {"120-001", "Akdeniz Gıda San. ve Tic. A.Ş.", "0532 411 22 33", 0, 18450.75, 0, 0},
        {"120-002", "Bereket Kırtasiye Ltd. Şti.", "0533 218 90 10", 0, -1250.00, 0, 0},
        {"320-001", "Çağlar Ambalaj Sanayi", "0542 777 01 02", 1, -9870.40, 0, 0},
        {"320-002", "Doğuş Lojistik", "0505 120 45 67", 1, 2300.00, 0, 0},
        {"120-003", "Ege Mobilya İhracat", "0544 310 11 12", 2, 35000.00, 4, 1000.00},
        {"331-001", "Fatma Öztürk (Ortak)", "0530 555 44 33", 3, -15000.00, 0, 0},
        {"335-001", "Gökhan Şahin (Personel)", "0536 987 65 43", 4, 0, 0, 0},
        {"120-004", "Işık Elektrik Malzemeleri", "0538 246 80 24", 6, 0, 0, 0},
        {"120-005", "Ünal İnşaat Taahhüt", "0532 135 79 13", 8, -4200.00, 0, 0},
    };
    std::vector<CariListesi::TCariSatiri> satirlar;
    int id = 1;
    for (const S& o : ornekler) {
        CariListesi::TCariSatiri s;
        s.ID = id++;
        s.Kodu = QString::fromUtf8(o.Kod);
        s.Unvani = QString::fromUtf8(o.Unvan);
        s.CepTelefonu1 = QString::fromUtf8(o.Cep);
        s.IsTelefonu1 = QStringLiteral("0212 444 00 %1").arg(10 + id);
        s.HesapTipi = o.Tip;
        s.DovizCinsi = o.Doviz;
        s.BakiyeVar = o.Bakiye != 0 || o.Tip == 4;
        s.Bakiye = Currency::fromDouble(o.Bakiye);
        s.BakiyeDoviz = Currency::fromDouble(o.BakiyeDoviz);
        satirlar.push_back(s);
    }
    l->aRenkliGoster->setChecked(true);
    l->aTarih2->SetDate(TDateTime::fromQDate(QDate(2024, 12, 31)));
    l->SatirlariGoster(std::move(satirlar));
    l->grListe->SetFocusedRecordIndex(0);
    return l;
}
