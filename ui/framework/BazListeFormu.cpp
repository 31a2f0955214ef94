#include "ui/framework/BazListeFormu.h"

#include "core/schema/VeriTasarimi.h"
#include "ui/framework/BazKartFormu.h"
#include "ui/framework/GridYazdir.h"
#include "ui/framework/KartServisleri.h"
#include "ui/framework/RaporAktar.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace MurvaExpress {

TBazListeFormu::TBazListeFormu(const QString& Tablo, const QString& GridAdi, QWidget* parent)
    : QDialog(parent), fBaglanti(new TvxVeriBaglantisi(this)), fGrid(new TcxGridTableView(this)) {
    fBaglanti->TabloAdi = Tablo;
    fBaglanti->AnahtarAlan = QStringLiteral("ID");
    fGrid->setObjectName(GridAdi);
    fBaglanti->GridView = fGrid;
    fGrid->SetEditing(false);
    fGrid->SetShowGroupByBox(false);
    fGrid->SetShowFilterRow(true);
    fGrid->SetFilterRowInfoText(QStringLiteral("Arama Yapmak İçin Tıklayınız.."));
    fGrid->IncSearch = true;
    fGrid->OnDblClick = [this](TcxGridTableView*) {
        if (OdakKaydi() >= 0) SatirAcildi();
    };
    fGrid->OnKeyDown = [this](TcxGridTableView*, int Key, Qt::KeyboardModifiers Mod, bool& Handled) {
        if ((Key == Qt::Key_Return || Key == Qt::Key_Enter) && Mod == Qt::NoModifier && OdakKaydi() >= 0) {
            Handled = true;
            SatirAcildi();
        }
    };

    fAna = new QVBoxLayout(this);
    fUst = new QHBoxLayout;
    fAna->addLayout(fUst);
    auto* orta = new QHBoxLayout;
    orta->addWidget(fGrid, 1);
    fDugmeler = new QHBoxLayout;
    auto* sag = new QVBoxLayout;
    sag->addLayout(fDugmeler);
    sag->addStretch();
    orta->addLayout(sag);
    fAna->addLayout(orta, 1);
    fDugmeler->setDirection(QBoxLayout::TopToBottom);
}

TBazListeFormu::~TBazListeFormu() = default;

void TBazListeFormu::SutunlariKur(std::span<const TListeSutunu> Sutunlar) {
    QStringList alanlar;
    for (const TListeSutunu& s : Sutunlar) {
        const QString alan = QString::fromLatin1(s.Alan);
        TcxGridColumn* c = fGrid->CreateColumn(fGrid->objectName() + alan);
        c->SetCaption(QString::fromUtf16(s.Baslik));
        c->SetValueType(QString::fromLatin1(s.Tur));
        c->SetVisible(s.Gorunur);
        c->SetReadOnly(true);
        // Set once here: measuring every row after a fill would cost as much as the fill.
        c->SetWidth(s.Genislik > 0
                        ? s.Genislik
                        : std::max(120, fGrid->fontMetrics().horizontalAdvance(c->Caption()) + 24));
        if (!s.Alansiz) alanlar << alan;
    }
    fBaglanti->Alanlar(alanlar);
}

void TBazListeFormu::SiraNoSutunu(const QString& SutunAdi) {
    TcxGridColumn* c = fGrid->ColumnByName(fGrid->objectName() + SutunAdi);
    if (!c) return;
    // The record's place plus one: the grid keeps records in the order they were read.
    c->OnGetDisplayText = [](TcxGridColumn*, int Kayit, QString& Metin) {
        Metin = QString::number(Kayit + 1) + u'.';
    };
}

void TBazListeFormu::AltToplam(const QString& Alan, TcxSummaryKind Tur, const QString& Bicim) {
    TcxGridColumn* c = fGrid->ColumnByName(fGrid->objectName() + Alan);
    if (!c) return;
    fGrid->AddFooterSummary(c, Tur, Bicim);
    fGrid->SetShowFooter(true);
}

void TBazListeFormu::KriterEkle(const QString& Alan, TKriterKosulu Kosul, const QString& Parametre,
                                const QString& OnayParametresi, TvxVeriBaglantisiOperator Baglac) {
    TvxVeriBaglantisiKriter* k = fBaglanti->Ayarlar().Kriterler.Add();
    k->AlanAdi = Alan;
    k->Kosul = Kosul;
    k->Deger = Parametre.startsWith(u':') ? Parametre : u':' + Parametre;
    k->OnayKosulu = OnayParametresi;
    k->Operatr = Baglac;
}

void TBazListeFormu::TarihAraligiEkle(const QString& Alan) {
    KriterEkle(Alan, MurvaDB::kkBuyukEsit, QStringLiteral("TARIH1"), QStringLiteral("TARIH1_ONAY"));
    KriterEkle(Alan, MurvaDB::kkKucukEsit, QStringLiteral("TARIH2"), QStringLiteral("TARIH2_ONAY"));
    TarihAraligiAyarla(TDateTime(), TDateTime());
}

void TBazListeFormu::TarihAraligiAyarla(TDateTime Baslangic, TDateTime Bitis) {
    fBaglanti->Parametre(QStringLiteral("TARIH1"))->SetAsDatetime(Baslangic);
    fBaglanti->Parametre(QStringLiteral("TARIH1_ONAY"))->SetAsBoolean(!Baslangic.isEmpty());
    fBaglanti->Parametre(QStringLiteral("TARIH2"))->SetAsDatetime(Bitis);
    fBaglanti->Parametre(QStringLiteral("TARIH2_ONAY"))->SetAsBoolean(!Bitis.isEmpty());
}

void TBazListeFormu::SiralamaEkle(const QString& Alan, TvxVeriBaglantisiSiralamaYonu Yon) {
    TvxVeriBaglantisiSiralamaAlani* s = fBaglanti->Ayarlar().Siralama.Add();
    s->AlanAdi = Alan;
    s->SiralamaYonu = Yon;
}

void TBazListeFormu::KartAyarla(TBazKartFormu* Kart) {
    fKart = Kart;
    fBaglanti->GridDetayVeriBaglantisi = Kart ? Kart->Baglanti() : nullptr;
    // A saved new row finds its place in the list by the list's order.
    if (Kart) Kart->Baglanti()->Ayarlar().Siralama = fBaglanti->Ayarlar().Siralama;
}

QPushButton* TBazListeFormu::Dugme(const QString& Ad, const QString& Baslik, std::function<void()> Isi) {
    auto* d = new QPushButton(Baslik, this);
    d->setObjectName(Ad);
    d->setAutoDefault(false);
    connect(d, &QPushButton::clicked, this, [Isi = std::move(Isi)] { Isi(); });
    fDugmeler->addWidget(d);
    fDugmeListesi << d;
    return d;
}

QPushButton* TBazListeFormu::DugmeBul(const QString& Ad) const {
    for (QPushButton* d : fDugmeListesi)
        if (d->objectName() == Ad) return d;
    return nullptr;
}

bool TBazListeFormu::Hazirla() {
    // Parameters are the list's state: the link's close after a fill must not lose them.
    QList<std::pair<QString, Variant>> parametreler;
    for (int i = 0; i < fBaglanti->ParametreSayisi(); ++i)
        parametreler.append({fBaglanti->Parametre(i)->ParametreAdi, fBaglanti->Parametre(i)->AsVariant()});
    const bool sonuc = fBaglanti->Hazirla();
    for (const auto& [ad, deger] : parametreler)
        fBaglanti->Parametre(ad)->SetAsVariant(deger);
    return sonuc;
}

bool TBazListeFormu::Goster() {
    setResult(0);
    return exec() == 1;
}

void TBazListeFormu::Sec() {
    Secildi(OdakKaydi());
    done(1);
}

void TBazListeFormu::SatirAcildi() {
    if (SecimListesi)
        Sec();
    else
        Duzelt();
}

bool TBazListeFormu::Ekle() {
    if (!fKart) return false;
    fKart->Baglanti()->KaynakVeriBaglantisi = fBaglanti;
    const bool sonuc = fKart->Ac(-1);
    fGrid->setFocus();
    return sonuc;
}

bool TBazListeFormu::Duzelt() {
    if (!fKart || OdakKaydi() < 0) return false;
    const Variant anahtar = OdakDegeri(fBaglanti->AnahtarAlan);
    if (anahtar.isNullOrEmpty()) return false;
    fKart->Baglanti()->KaynakVeriBaglantisi = fBaglanti;
    const bool sonuc = fKart->Ac(anahtar.toInt());
    fGrid->setFocus();
    return sonuc;
}

void TBazListeFormu::KaydaGit(int Anahtar) {
    if (TcxGridColumn* c = fGrid->ColumnByName(fGrid->objectName() + fBaglanti->AnahtarAlan))
        for (int k = 0; k < fGrid->RecordCount(); ++k)
            if (fGrid->Value(k, c->Index()).toInt() == Anahtar) fGrid->SetFocusedRecordIndex(k);
}

bool TBazListeFormu::KartlaEkle(TBazKartFormu& Kart) {
    const bool sonuc = Kart.Ac(-1);
    if (sonuc) {
        Hazirla();
        KaydaGit(Kart.KayitID());
    }
    fGrid->setFocus();
    return sonuc;
}

bool TBazListeFormu::KartlaDuzelt(TBazKartFormu& Kart) {
    if (OdakKaydi() < 0) return false;
    const int anahtar = OdakDegeri(fBaglanti->AnahtarAlan).toInt();
    const bool sonuc = Kart.Ac(anahtar);
    if (sonuc) {
        Hazirla();
        KaydaGit(anahtar);
    }
    fGrid->setFocus();
    return sonuc;
}

bool TBazListeFormu::Sil() {
    return fBaglanti->Sil();
}

Variant TBazListeFormu::OdakDegeri(const QString& Alan) const {
    TcxGridColumn* c = fGrid->ColumnByName(fGrid->objectName() + Alan);
    const int k = OdakKaydi();
    return c && k >= 0 ? fGrid->Value(k, c->Index()) : Variant::null();
}

std::unique_ptr<GridYazdir::TcxGridFrPrinter> TBazListeFormu::YaziciHazirla() {
    auto yazici = std::make_unique<GridYazdir::TcxGridFrPrinter>();
    yazici->fView = fGrid;
    yazici->fRaporBasligi = windowTitle();
    yazici->fSecenekler = {GridYazdir::gysRaporBasligi, GridYazdir::gysSayfaNumarasi,
                           GridYazdir::gysSistemTarihi};
    yazici->Hazirla();
    yazici->Report()->prepare();
    return yazici;
}

void TBazListeFormu::Yazdir() {
    const auto yazici = YaziciHazirla();
    QDialog onizleme(this);
    onizleme.setWindowTitle(windowTitle());
    auto* p = new report::PreviewWidget(&onizleme);
    p->setReport(yazici->Report()->prepared());
    (new QVBoxLayout(&onizleme))->addWidget(p);
    onizleme.resize(900, 700);
    onizleme.exec();
}

bool TBazListeFormu::DisaAktar(const QString& Dosya, QString* Hata) {
    return RaporAktar::GridCsvYaz(fGrid, Dosya, Hata);
}

void TBazListeFormu::showEvent(QShowEvent* e) {
    GridTasariminiIlkGosterimdeYukle(fGrid, fTasarimYuklendi, true);
    QDialog::showEvent(e);
}

} // namespace MurvaExpress
