-- The treasure dog, on the boars' bones and motions in a body of its own, which sniffs its way to what is buried.
return (require "boar").unit("20303", {
    mesh = "Prefab/Character/Mesh/Dog.mesh", hide = "Mat/DogCoat.mat", ears = "Mat/DogEars.mat", pale = "Mat/DogPale.mat",
})
