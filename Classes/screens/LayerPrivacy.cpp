/*
 * Shows the consent dialog, and records acceptance before opening the home screen over itself.
 */
#include "screens/LayerPrivacy.h"

#include "engine/platform/Links.h"
#include "screens/LayerHome.h"
#include "shell/CommonTables.h"
#include "shell/player/uiData.h"
#include "shell/ui/uiTools.h"

bool LayerPrivacy::init() {
    if (!LayerBase::init()) return false;
    LoadRootFile(kFile);
    rootNode->shift(spare::half());
    bindButtons(*rootNode, {[this] { accept(); }, [] { engine::openLink(CommonTables::PrivacyPolicyLink); },
                            [] { engine::openLink(CommonTables::TermsOfUseLink); }});
    uiTools::uiOpenEffect(*rootNode);
    return true;
}

void LayerPrivacy::accept() {
    // LayerLogo asks for consent while this is 0, and goes straight to the home screen once it is
    // positive.
    uiData::privacyShowCount = 1;
    LayerHome::openOver(*this);
}
