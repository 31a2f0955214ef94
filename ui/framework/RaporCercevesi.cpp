#include "ui/framework/RaporCercevesi.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "platform/ui/Editors.h"
#include "platform/ui/FlowLayout.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/KavDataListeleri.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/VxDateEdit.h"
#include "ui/framework/VxTarihAraligi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeDatabase>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

namespace RaporCercevesi {

fb::Database& Veritabani() {
    return *Kitaplik::Oturum().FirmaVeritabani;
}

void Uyari(const QString& Metin, const QString& Baslik, Kitaplik::TMesajResmi Resim) {
    using namespace Kitaplik;
    EkranArayuzu().MesajPenceresi(Variant(Metin), Baslik, Resim, TMesajDugmeleri{dgTamam}, dgTamam, nullptr);
}

bool Soru(const QString& Metin, const QString& Baslik, bool VarsayilanEvet, Kitaplik::TMesajResmi Resim) {
    using namespace Kitaplik;
    return EkranArayuzu().MesajPenceresi(Variant(Metin), Baslik, Resim, TMesajDugmeleri{dgEvet, dgHayir},
                                         VarsayilanEvet ? dgEvet : dgHayir, nullptr) == dgEvet;
}

bool Yetkili(YetkiKontrol::TYetkiTuru Tur, const QString& Ekran) {
    return !YetkiKontrol::YetkilerYuklendi() || !YetkiKontrol::KomutYetkisiKontrolEt(Tur, Ekran, true);
}

QColor OrtaRenk(const QColor& A, const QColor& B) {
    return QColor((A.red() + B.red()) / 2, (A.green() + B.green()) / 2, (A.blue() + B.blue()) / 2);
}

TRaporCercevesi::TRaporCercevesi(const QString& Baslik, const QString& RaporAdi,
                                 const TFrameKomutlari& Komutlar, QWidget* Parent)
    : TOlcekliFrame(Parent) {
    FrameKontrol1 = new TFrameKontrol(this);
    FrameKontrol1->Baslik = Baslik;
    FrameKontrol1->RaporAdi = RaporAdi;
    FrameKontrol1->Komutlar = Komutlar;
    auto* dikey = new QVBoxLayout(this);
    // The filter groups wrap to a second row where the screen is too narrow for them.
    fFiltreler = new TFlowLayout;
    fFiltreler->SetFill(TFlowLayout::FillToHints);
    dikey->addLayout(fFiltreler);
    fGrid = new TcxGridBandedTableView(this);
    fGrid->setObjectName(QStringLiteral("grListe"));
    fGrid->SetShowFooter(true);
    fGrid->SetEditing(false);
    dikey->addWidget(fGrid, 1);
    FrameKontrol1->YazdirmaAyarlari.cxControl = fGrid->Site();
    FrameKontrol1->YazdirmaAyarlari.OtomatikYazdir = true;
    FrameKontrol1->YazdirmaAyarlari.OtomatikGonder = true;
    FrameKontrol1->OnRaporDegiskenleriniDoldur = [this](QObject*) {
        FrxCxReport::TfrxcxReport* r = FrxPreview::AktifRapor();
        if (!r || !RaporDegiskenleri) return;
        const QMap<QString, Variant> d = RaporDegiskenleri();
        for (auto it = d.constBegin(); it != d.constEnd(); ++it)
            r->Degisken(it.key(), it.value());
    };
    FrameKontrol1->OnKomutBul = [this](QObject*) { fGrid->ShowFindPanel(); };
    fGrid->OnDblClick = [this](TcxGridTableView*) {
        if (SatirAc && OdaktakiSatir() >= 0) SatirAc();
    };
    fGrid->Site()->installEventFilter(this);
}

bool TRaporCercevesi::eventFilter(QObject* Nesne, QEvent* Olay) {
    if (Nesne == fGrid->Site() && Olay->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(Olay);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && SatirAc && OdaktakiSatir() >= 0) {
            SatirAc();
            return true; // the key is consumed
        }
    }
    return TOlcekliFrame::eventFilter(Nesne, Olay);
}

QFormLayout* TRaporCercevesi::FiltreGrubu(const QString& Baslik) {
    auto* g = new QGroupBox(Baslik, this);
    auto* f = new QFormLayout(g);
    fFiltreler->addWidget(g);
    return f;
}

QWidget* TRaporCercevesi::EditorYap(QComboBox*& Editor) {
    return Editor = new QComboBox(this);
}

QWidget* TRaporCercevesi::EditorYap(QCheckBox*& Editor) {
    return Editor = new QCheckBox(this);
}

QWidget* TRaporCercevesi::EditorYap(QLineEdit*& Editor) {
    return Editor = new QLineEdit(this);
}

QWidget* TRaporCercevesi::EditorYap(TcxLabel*& Editor) {
    return Editor = new TcxLabel(this);
}

QWidget* TRaporCercevesi::EditorYap(TcxButtonEdit*& Editor) {
    return Editor = new TcxButtonEdit(this);
}

QWidget* TRaporCercevesi::EditorYap(TcxImageComboBox*& Editor) {
    return Editor = new TcxImageComboBox(this);
}

QWidget* TRaporCercevesi::EditorYap(KodGirisi::TvxKodEdit*& Editor) {
    return Editor = new KodGirisi::TvxKodEdit(this);
}

QWidget* TRaporCercevesi::EditorYap(MurvaExpress::TvxTarihAraligi*& Editor) {
    return Editor = new MurvaExpress::TvxTarihAraligi(this);
}

QWidget* TRaporCercevesi::EditorYap(MurvaExpress::TvxDateEdit*& Editor) {
    return Editor = new MurvaExpress::TvxDateEdit(this);
}

QWidget* TRaporCercevesi::EditorYap(QSpinBox*& Editor) {
    return Editor = new QSpinBox(this);
}

QWidget* TRaporCercevesi::EditorYap(QDoubleSpinBox*& Editor) {
    return Editor = new QDoubleSpinBox(this);
}

QWidget* TRaporCercevesi::EditorYap(QLabel*& Editor) {
    return Editor = new QLabel(this);
}

void TRaporCercevesi::KriterYerlestir(QWidget* Editor, const TRaporKriteri& Kriter,
                                      QHash<QString, QFormLayout*>& Gruplar) {
    const QString baslik = Kriter.Baslik ? QString::fromUtf16(Kriter.Baslik) : QString();
    const bool varsayilan = Kriter.Varsayilan != VarsayilanYok;
    bool satiriDoldurur = baslik.isEmpty();
    if (Kriter.EditorAdi) Editor->setObjectName(QString::fromLatin1(Kriter.EditorAdi));
    const auto temizle = [this] { Temizle(); };
    if (auto* c = qobject_cast<QComboBox*>(Editor)) {
        if (Kriter.Secenekler)
            for (const QString& s : QString::fromUtf16(Kriter.Secenekler).split(u';', Qt::SkipEmptyParts)) {
                if (const qsizetype esit = s.indexOf(u'='); esit >= 0)
                    c->addItem(s.mid(esit + 1), s.left(esit).toInt());
                else
                    c->addItem(s);
            }
        if (varsayilan) c->setCurrentIndex(c->findData(Kriter.Varsayilan));
        if (Kriter.Temizler) connect(c, &QComboBox::currentIndexChanged, this, temizle);
    } else if (auto* c = qobject_cast<QCheckBox*>(Editor)) {
        if (!Kriter.BaslikSolda) {
            c->setText(baslik);
            satiriDoldurur = true;
        }
        if (varsayilan) c->setChecked(Kriter.Varsayilan != 0);
        if (Kriter.Temizler) connect(c, &QCheckBox::toggled, this, temizle);
    } else if (auto* e = qobject_cast<QLineEdit*>(Editor)) {
        if (Kriter.Uzunluk > 0) e->setMaxLength(Kriter.Uzunluk);
        if (Kriter.Temizler) connect(e, &QLineEdit::textChanged, this, temizle);
    } else if (auto* k = qobject_cast<KodGirisi::TvxKodEdit*>(Editor)) {
        if (Kriter.Uzunluk > 0) k->Properties()->MaxLength = Kriter.Uzunluk;
        if (Kriter.Temizler) k->Properties()->OnChange = [temizle](TcxCustomEdit*) { temizle(); };
    } else if (auto* t = qobject_cast<MurvaExpress::TvxTarihAraligi*>(Editor)) {
        if (varsayilan) t->SetDonem(MurvaExpress::TvxTarihAraligiDonemi(Kriter.Varsayilan));
        if (Kriter.Temizler) t->OnChange = [temizle](MurvaExpress::TvxTarihAraligi*) { temizle(); };
    } else if (auto* d = qobject_cast<MurvaExpress::TvxDateEdit*>(Editor)) {
        if (Kriter.Temizler) d->Properties()->OnChange = [temizle](TcxCustomEdit*) { temizle(); };
    }
    const QString grup = QString::fromUtf16(Kriter.Grup);
    QFormLayout*& f = Gruplar[grup];
    if (!f) f = FiltreGrubu(grup);
    if (Kriter.Yanina && f->rowCount() > 0) {
        // The row before becomes a line of editors side by side, under its own caption.
        const int r = f->rowCount() - 1;
        QLayoutItem* alan = f->itemAt(r, QFormLayout::FieldRole);
        if (!alan) alan = f->itemAt(r, QFormLayout::SpanningRole);
        auto* yatay = alan ? qobject_cast<QHBoxLayout*>(alan->layout()) : nullptr;
        if (!yatay && alan && alan->widget()) {
            QLayoutItem* etiket = f->itemAt(r, QFormLayout::LabelRole);
            const bool etiketli = etiket != nullptr;
            const QString onceki = etiketli ? static_cast<QLabel*>(etiket->widget())->text() : QString();
            const QFormLayout::TakeRowResult satir = f->takeRow(r);
            QWidget* ilk = satir.fieldItem->widget();
            delete satir.fieldItem;
            if (satir.labelItem) {
                delete satir.labelItem->widget();
                delete satir.labelItem;
            }
            yatay = new QHBoxLayout;
            yatay->addWidget(ilk);
            if (etiketli)
                f->addRow(onceki, yatay);
            else
                f->addRow(yatay);
        }
        if (yatay) {
            yatay->addWidget(Editor);
            return;
        }
    }
    if (satiriDoldurur)
        f->addRow(Editor);
    else
        f->addRow(baslik, Editor);
}

void TRaporCercevesi::CariSecimiBagla(KodGirisi::TvxKodEdit* Kod, TcxLabel* const& Unvan) {
    Kod->OnExit = [Kod, &Unvan](KodGirisi::TvxKodEdit*) { KodGirisi::CariKoduKontrolEt(Kod, Unvan, {}); };
    Kod->Properties()->OnButtonClick = [Kod, &Unvan](TcxCustomEdit*, int) {
        Kitaplik::TCariKaydi k;
        KodGirisi::CariKoduListedenSec(Kod, Unvan, k);
    };
    Kod->Properties()->OnChange = [this](TcxCustomEdit*) { Temizle(); };
}

TcxGridColumn* TRaporCercevesi::Sutun(const QString& Ad, const QString& Baslik, const QString& Tur,
                                      bool Gorunur, const QString& Bicim, int Bant) {
    TcxGridColumn* c = fGrid->CreateColumn(Ad);
    c->SetCaption(Baslik);
    c->SetValueType(Tur);
    if (!Bicim.isEmpty()) c->SetDisplayFormat(Bicim);
    c->SetVisible(Gorunur);
    c->SetReadOnly(true);
    if (Bant >= 0) c->SetBandIndex(Bant);
    return c;
}

QList<TcxGridColumn*> TRaporCercevesi::SutunlariKur(std::span<const MurvaExpress::TListeSutunu> Sutunlar) {
    return MurvaExpress::SutunlariKur(fGrid, Sutunlar, {.Onek = QStringLiteral(""), .EnAzGenislik = 0});
}

QList<TcxGridColumn*>
TRaporCercevesi::NumaraliSutunlariKur(std::span<const MurvaExpress::TNumaraliSutunlar> Sutunlar) {
    return MurvaExpress::NumaraliSutunlariKur(fGrid, Sutunlar,
                                              {.Onek = QStringLiteral(""), .EnAzGenislik = 0});
}

void TRaporCercevesi::AltToplam(TcxGridColumn* Sutun, TcxSummaryKind Tur, const QString& Bicim) {
    fGrid->AddFooterSummary(Sutun, Tur, Bicim);
}

void TRaporCercevesi::Temizle() {
    fGrid->SetRecordCount(0);
}

int TRaporCercevesi::SatirEkle() {
    return fGrid->AppendRecord();
}

void TRaporCercevesi::Yaz(int Satir, TcxGridColumn* Sutun, const Variant& Deger) {
    fGrid->SetValue(Satir, Sutun->Index(), Deger);
}

int TRaporCercevesi::OdaktakiSatir() const {
    return fGrid->FocusedRecordIndex();
}

Variant TRaporCercevesi::Odaktaki(TcxGridColumn* Sutun) const {
    const int r = OdaktakiSatir();
    return r < 0 ? Variant::null() : fGrid->Value(r, Sutun->Index());
}

void DosyaTurleriniDoldur(TcxGridColumn* Sutun, TcxImageComboBoxProperties& Liste) {
    Liste.Items.clear();
    Liste.Images.clear();
    TcxGridTableView* g = Sutun->GridView();
    const QMimeDatabase mime;
    QStringList uzantilar;
    for (int k = 0; k < g->RecordCount(); ++k) {
        const QString u = g->Value(k, Sutun->Index()).toString().trimmed();
        if (u.isEmpty() || uzantilar.contains(u, Qt::CaseInsensitive)) continue;
        uzantilar << u;
        // By the name alone, as a plain file: the bytes are never looked at here.
        const QMimeType tur =
            mime.mimeTypeForFile(QStringLiteral("dosya") + u, QMimeDatabase::MatchExtension);
        QIcon simge;
        if (!tur.isDefault())
            simge = QIcon::fromTheme(tur.iconName(), QIcon::fromTheme(tur.genericIconName()));
        int resim = -1;
        if (!simge.isNull()) {
            resim = int(Liste.Images.size());
            Liste.Images << simge;
        }
        Liste.Add(tur.isDefault() || tur.comment().isEmpty() ? u : tur.comment(), Variant(u), resim);
    }
    Liste.DefaultDescription.clear();
    Sutun->SetProperties(&Liste);
    Sutun->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    g->update();
}

} // namespace RaporCercevesi
