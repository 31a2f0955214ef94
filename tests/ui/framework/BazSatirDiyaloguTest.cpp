// The row dialogs' base: a group's bold caption line across it and the name line under a code, which
// stand beside the editors without being among them.
#include "ui/framework/BazSatirDiyalogu.h"

#include "platform/ui/Editors.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

class TOrnekDiyalog : public TBazSatirDiyalogu {
public:
    TOrnekDiyalog() : TBazSatirDiyalogu(QStringLiteral("ÖRNEK")) {
        Form = Grup(QStringLiteral("Belge"));
        Baslik = BaslikSatiri(Form, QStringLiteral("Baslik"));
        Kod = Ekle(Form, QStringLiteral("aKod"), QStringLiteral("Cari Hesap :"), new TcxTextEdit);
        Unvan = AdSatiri(Form, QStringLiteral("aUnvan"));
        Adsiz = AdSatiri(Form);
    }
    bool Kontrol() override { return true; }
    QFormLayout* Form;
    QLabel* Baslik;
    TcxCustomEdit* Kod;
    TcxLabel* Unvan;
    TcxLabel* Adsiz;
};

TEST(BazSatirDiyalogu, CaptionAndNameLinesStandInTheGroupOutsideTheEditors) {
    TOrnekDiyalog d;
    QFormLayout* f = d.Form;
    ASSERT_EQ(f->rowCount(), 4);
    // The caption spans the group in bold.
    EXPECT_EQ(f->itemAt(0, QFormLayout::SpanningRole)->widget(), d.Baslik);
    EXPECT_TRUE(d.Baslik->font().bold());
    EXPECT_EQ(d.Baslik->objectName(), QStringLiteral("Baslik"));
    // Each name stands in the field column under the code, with nothing in the label column.
    for (int r : {2, 3}) {
        EXPECT_EQ(f->itemAt(r, QFormLayout::LabelRole), nullptr) << r;
        EXPECT_EQ(f->itemAt(r, QFormLayout::FieldRole)->widget(), r == 2 ? d.Unvan : d.Adsiz) << r;
    }
    EXPECT_EQ(d.Unvan->objectName(), QStringLiteral("aUnvan"));
    EXPECT_TRUE(d.Adsiz->objectName().isEmpty());
    EXPECT_EQ(d.Unvan->parentWidget(), qobject_cast<QGroupBox*>(f->parentWidget()));
    // The name is not an editor: emptying the editors leaves what the code's check wrote.
    EXPECT_EQ(d.Editor(QStringLiteral("aUnvan")), nullptr);
    d.Kod->SetEditValue(Variant(QStringLiteral("C1")));
    d.Unvan->SetCaption(QStringLiteral("ACME"));
    d.Temizle();
    EXPECT_TRUE(d.Kod->EditValue().isNullOrEmpty());
    EXPECT_EQ(d.Unvan->Caption(), QStringLiteral("ACME"));
}

} // namespace
