/*
 * Copies a weapon together with its combo tree and then fills the copy's tree from a list of
 * strikes. instantiate() has to come before addCombobs(), unless InstanciatedAsset was set by
 * hand.
 */
#include "devtools/trials/WeaponCopyTrial.h"

#include "engine/core/data/Fields.h"
#include "engine/scene/assets/Resources.h"
#include "fighters/combat/combo/ComboTree.h"
#include "fighters/combat/strike/Strike.h"
#include "fighters/combat/weapon/StrikeWeapon.h"

using namespace Ravix::Game::Combats;

REGISTER_TYPE(Test);

void Test::Describe(Fields<Test>& i_Fields)
{
    i_Fields.Add("OriginlAsset", &Test::OriginlAsset)
        .Add("InstanciatedAsset", &Test::InstanciatedAsset)
        .Add("InstanciatedTree", &Test::InstanciatedTree)
        .Add("Strikes", &Test::Strikes)
        .Action("instantiate", &Test::instantiate)
        .Action("addCombobs", &Test::addCombobs);
}

void Test::instantiate()
{
    if (!OriginlAsset)
        return;
    // The tree is cloned as well and put into the copy, so that addCombobs() changes the clone's
    // list and not the original's.
    InstanciatedTree = Resources::Clone(OriginlAsset->GetComboTree());
    InstanciatedAsset = Resources::Clone(OriginlAsset.Get());
    InstanciatedAsset->SetComboTree(InstanciatedTree);
}

void Test::addCombobs()
{
    if (!InstanciatedAsset || !InstanciatedAsset->GetComboTree())
        return;
    std::vector<Combo::ComboItem> steps;
    steps.reserve(Strikes.size());
    // Each strike becomes one step, in the order of the list and with the same action key. Without
    // strikes the combo ends up empty.
    for (Strike::Strike* strike : Strikes)
        steps.push_back(Combo::ComboItem::Create(strike, Ravix::Game::Combats::Input::eActionKey::A));
    InstanciatedAsset->GetComboTree()->SetComboList(std::move(steps));
}
