#include "modules/reports/screens/Frame_OzelRaporlar.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/Numaralandirmalar.h"
#include "modules/reports/screens/ListeBaskisi.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/VxTarihAraligi.h"

#include <QFormLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace RaporCercevesi;

TOzelRaporlar::TOzelRaporlar(QWidget* Parent)
    : TRaporCercevesi(QStringLiteral("ÖZEL RAPORLAR"), QStringLiteral("Özel Rapor"),
                      TFrameKomutlari{fkHazirla, fkYazdir}, Parent) {
    setObjectName(QStringLiteral("TOzelRaporlar"));
    // Every automatic print option: print, send, e-mail and direct print of the grid.
    FrameKontrol1->YazdirmaAyarlari.OtomatikEPosta = true;
    FrameKontrol1->YazdirmaAyarlari.OtomatikDirektYazdir = true;
    QFormLayout* cari = FiltreGrubu(QStringLiteral("Cari Hesap"));
    aCariKodu = new KodGirisi::TvxKodEdit(this);
    aUnvan = new TcxLabel(this);
    cari->addRow(QStringLiteral("Cari Kodu"), aCariKodu);
    cari->addRow(aUnvan);
    aCariKodu->OnExit = [this](KodGirisi::TvxKodEdit*) {
        KodGirisi::CariKoduKontrolEt(aCariKodu, aUnvan, {});
    };
    aCariKodu->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        Kitaplik::TCariKaydi k;
        KodGirisi::CariKoduListedenSec(aCariKodu, aUnvan, k);
    };
    aTarihAraligi = new MurvaExpress::TvxTarihAraligi(this);
    aTarihAraligi->SetDonem(MurvaExpress::tadTumKayitlar);
    aVadeAraligi = new MurvaExpress::TvxTarihAraligi(this);
    aVadeAraligi->SetDonem(MurvaExpress::tadTumKayitlar);
    FiltreGrubu(QStringLiteral("Tarih Aralığı"))->addRow(aTarihAraligi);
    FiltreGrubu(QStringLiteral("Vade Aralığı"))->addRow(aVadeAraligi);
    QFormLayout* ozel = FiltreGrubu(QStringLiteral("ÖZEL KODLAR"));
    const TGrupTuru turler[4] = {gtOzelKod, gtOzelKod2, gtOzelKod3, gtOzelKod4};
    for (int i = 0; i < 4; ++i) {
        auto* e = new KodGirisi::TvxKodEdit(this);
        auto* ad = new TcxLabel(this);
        e->Properties()->MaxLength = 20;
        const TGrupTuru tur = turler[i];
        e->OnExit = [e, ad, tur](KodGirisi::TvxKodEdit*) { KodGirisi::GrupKoduKontrolEt(e, ad, tur, {}); };
        e->Properties()->OnButtonClick = [e, ad, tur](TcxCustomEdit*, int) {
            KodGirisi::GrupKoduListedenSec(e, ad, tur, {});
        };
        ozel->addRow(QStringLiteral("Özel Kod %1 :").arg(i + 1), e);
        ozel->addRow(ad);
        aOzelKod[i] = e;
    }
    QFormLayout* rapor = FiltreGrubu(QStringLiteral("Rapor Listesi"));
    aRaporlistesi = new QListWidget(this);
    for (const OzelRaporlar::TRapor& r : OzelRaporlar::Raporlar()) {
        auto* oge = new QListWidgetItem(QString::fromUtf16(r.Baslik), aRaporlistesi);
        oge->setData(Qt::UserRole, r.Durum);
    }
    aRaporlistesi->setMaximumHeight(80);
    rapor->addRow(aRaporlistesi);
    cxLabel1 = new QPushButton(QStringLiteral("Sorgu Cümlesi  - Değiştir"), this);
    cxLabel1->setFlat(true);
    aSorgu_GY = new QPlainTextEdit(this);
    aSorgu_GY->setEnabled(false);
    aSorgu_GY->setMaximumHeight(80);
    rapor->addRow(cxLabel1);
    rapor->addRow(aSorgu_GY);
    connect(aRaporlistesi, &QListWidget::itemClicked, this, [this] { RaporSecildi(); });
    connect(cxLabel1, &QPushButton::clicked, this, [this] { SorguyuAc(); });
    FrameKontrol1->OnKomutHazirla = [this](QObject*) {
        if (aSorgu_GY->toPlainText().trimmed().isEmpty()) {
            Kitaplik::EkranArayuzu().MesajPenceresi(
                Variant(QStringLiteral("Lütfen Listeden bir rapor seçiniz...")), QStringLiteral("UYARI"),
                Kitaplik::mrTamam1, Kitaplik::TMesajDugmeleri{Kitaplik::dgTamam}, Kitaplik::dgTamam, nullptr);
            return;
        }
        OzelRaporCalistir();
    };
    // The result is looked at, never edited.
    Grid()->SetEditing(false);
    ListeBaskisi::Bagla(*this, {});
}

OzelRaporlar::TFiltreler TOzelRaporlar::Filtreler() const {
    OzelRaporlar::TFiltreler f;
    f.CariKodu = aCariKodu->EditText().trimmed();
    for (int i = 0; i < 4; ++i)
        f.OzelKod[i] = aOzelKod[i]->EditText().trimmed();
    f.Tarih1 = aTarihAraligi->GetBaslangic();
    f.Tarih2 = aTarihAraligi->GetBitis();
    f.Vade1 = aVadeAraligi->GetBaslangic();
    f.Vade2 = aVadeAraligi->GetBitis();
    return f;
}

void TOzelRaporlar::RaporSecildi() {
    const OzelRaporlar::TFiltreler f = Filtreler();
    if ((!f.Tarih1.isEmpty() && !f.Tarih2.isEmpty() && f.Tarih1 > f.Tarih2) ||
        (!f.Vade1.isEmpty() && !f.Vade2.isEmpty() && f.Vade1 > f.Vade2)) {
        Uyari(QStringLiteral("Başlangıç tarihi bitiş tarihinden büyük olamaz."));
        return;
    }
    QListWidgetItem* oge = aRaporlistesi->currentItem();
    aSorgu_GY->setPlainText(oge ? OzelRaporlar::RaporSorgusu(oge->data(Qt::UserRole).toInt(), f) : QString());
}

void TOzelRaporlar::SorguyuAc() {
    if (!Yetkili(YetkiKontrol::ytErisim, SqlKonsoluEkrani)) return;
    if (!Soru(QStringLiteral(
                  "Sorgu cümlesini değiştirmek istediğinize eminmisiniz. SQL bilginiz yoksa yapacağınız "
                  "işlem veri kaybına sebeb olabilir. Yinede Devam Etmek İstiyormusunuz."),
              QStringLiteral("SORGU DEĞİŞTİR")))
        return;
    aSorgu_GY->setEnabled(true);
}

void TOzelRaporlar::OzelRaporCalistir() {
    Kitaplik::EkranArayuzu().KumSaati(true, QString(), false);
    TcxGridTableView* g = Grid();
    g->BeginUpdate();
    Temizle();
    g->ClearColumns();
    try {
        const OzelRaporlar::TSonuc s =
            OzelRaporlar::Calistir(Veritabani(), aSorgu_GY->toPlainText(), Filtreler());
        QList<TcxGridColumn*> sutunlar;
        for (const QString& ad : s.Sutunlar) {
            TcxGridColumn* c = g->CreateColumn(QStringLiteral("grListe") + ad);
            c->SetCaption(ad);
            c->SetReadOnly(true);
            sutunlar << c;
        }
        for (const QList<Variant>& satir : s.Satirlar) {
            const int r = SatirEkle();
            for (int i = 0; i < satir.size() && i < sutunlar.size(); ++i)
                Yaz(r, sutunlar[i], satir[i]);
        }
        g->EndUpdate();
    } catch (const std::exception& e) {
        g->EndUpdate();
        Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
        const bool reddedildi = dynamic_cast<const OzelRaporlar::ESorguReddedildi*>(&e) != nullptr;
        Kitaplik::EkranArayuzu().MesajPenceresi(
            Variant(reddedildi ? QString::fromUtf8(e.what()) : OzelRaporlar::HataMesaji),
            QStringLiteral("HATA"), Kitaplik::mrProblem, Kitaplik::TMesajDugmeleri{Kitaplik::dgTamam},
            Kitaplik::dgTamam, nullptr);
        return;
    }
    Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
}
