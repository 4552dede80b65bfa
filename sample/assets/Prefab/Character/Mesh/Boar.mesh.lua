-- The body of the meadow's boars.
return (require "boar").mesh()
