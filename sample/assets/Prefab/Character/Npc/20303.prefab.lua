-- The treasure dog, built as the boars are, which sniffs its way to what is buried.
return (require "boar").unit("20303", { hide = "Mat/BoarHide.mat" })
