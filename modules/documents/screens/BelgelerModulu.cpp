#include "modules/documents/screens/BelgelerModulu.h"

void BelgelerModulunuKaydet() {}
